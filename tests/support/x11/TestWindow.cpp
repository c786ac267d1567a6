#include "TestWindow.h"

#include <QQmlComponent>
#include <QTest>

namespace {

constexpr auto qml = R"(
import QtQuick
Window {
    width: 240
    height: 80
    visible: true
    TextInput {
        objectName: "textField"
        width: 200
        height: 30
    }
}
)";

} // namespace

TestWindow::TestWindow()
{
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl());
    window_.reset(qobject_cast<QQuickWindow*>(component.create()));
}

QQuickWindow* TestWindow::window() const
{
    return window_.get();
}

QQuickItem* TestWindow::textField() const
{
    return window_->findChild<QQuickItem*>(QStringLiteral("textField"));
}

bool TestWindow::activate()
{
    window_->requestActivate();
    return QTest::qWaitFor([this] { return window_->isActive(); });
}
