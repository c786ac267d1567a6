#include "ServerWindowGeometry.h"
#include "ShellFixture.h"
#include "window/WindowSizing.h"

#include <QFont>
#include <QImage>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// TAVRO's window on the screen that scripts/with-xvfb was given
// (TAVRO_XVFB_SCREEN) at the scale Qt was given (QT_SCALE_FACTOR), below a
// desktop panel: CMake runs this program once for each screen and scale.

namespace {

using namespace Qt::Literals::StringLiterals;

// A panel 32 pixels high along the top, as the desktop tells it to clients
// in the root window's _NET_WORKAREA.
constexpr int panelHeight = 32;
// The design's captions are 11 px; they must stay above 9 px.
constexpr int captionSize = 11;
constexpr qreal readableSize = 9;

// The area left beside the panel, in the screen's pixels.
QRect workArea()
{
    const QSize screen = QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    return QRect(0, panelHeight, screen.width(), screen.height() - panelHeight);
}

// Sets the root window's _NET_WORKAREA and waits until Qt has read it.
bool reservePanel()
{
    const QRect area = workArea();
    const auto connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const char name[] = "_NET_WORKAREA";
    auto* reply = xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, sizeof name - 1, name),
                                        nullptr);
    if (!reply)
        return false;
    const std::uint32_t value[] = {std::uint32_t(area.x()), std::uint32_t(area.y()), std::uint32_t(area.width()),
                                   std::uint32_t(area.height())};
    xcb_change_property(connection.get(), XCB_PROP_MODE_REPLACE, root, reply->atom, XCB_ATOM_CARDINAL, 32, 4, value);
    free(reply);
    xcb_flush(connection.get());
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QTest::qWaitFor([&] { return QGuiApplication::primaryScreen()->availableGeometry().top() * ratio >= panelHeight - 1; });
}

// The items drawn under `root` that match, in the tree of items.
template <typename Matches>
std::vector<QQuickItem*> itemsIn(QQuickItem& root, Matches matches, std::vector<QQuickItem*> found = {})
{
    for (QQuickItem* child : root.childItems()) {
        if (matches(*child))
            found.push_back(child);
        found = itemsIn(*child, matches, std::move(found));
    }
    return found;
}

// Whether the item is one of the window's titled controls.
bool isTile(const QQuickItem& item)
{
    return QString::fromLatin1(item.metaObject()->className()).startsWith(u"ControlTile"_s);
}

QRectF sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

struct PanelsCase {
    const char* name;
    bool advanced;
    bool settings;

    friend void PrintTo(const PanelsCase& panels, std::ostream* out) { *out << panels.name; }
};

class WindowFit : public ShellFixture, public testing::WithParamInterface<PanelsCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reservePanel());
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        content_ = window().findChild<QQuickItem*>(u"content"_s);
        viewport_ = window().findChild<QQuickItem*>(u"viewport"_s);
        ASSERT_TRUE(content_ && viewport_);
        content_->setProperty("isAdvancedVisible", GetParam().advanced);
        content_->setProperty("isSettingsVisible", GetParam().settings);
        // Once the panels have opened, the window has followed them.
        ASSERT_TRUE(QTest::qWaitFor([this] { return panelsSettled(); }));
        ASSERT_TRUE(QTest::qWaitFor([this] { return serverGeometry() == qtGeometry(); }));
    }

    bool panelsSettled() const
    {
        for (QQuickItem* panel : {content_->findChild<QQuickItem*>(u"advancedPanel"_s),
                                  content_->findChild<QQuickItem*>(u"settingsPanel"_s)}) {
            const auto* reveal = panel->findChild<QQuickItem*>(u"panelContent"_s);
            const bool open = panel->property("isVisible").toBool();
            if (reveal->opacity() != (open ? 1.0 : 0.0))
                return false;
        }
        return true;
    }

    QRect serverGeometry() { return ServerWindowGeometry::of(window()); }
    QRect qtGeometry()
    {
        const qreal ratio = window().devicePixelRatio();
        const QRect logical = window().geometry();
        return QRect(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                     QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    }

    // An open popup's drawn area, in the screen's pixels.
    QRect onScreen(QObject& popup)
    {
        const auto* background = popup.property("background").value<QQuickItem*>();
        const QRectF inWindow = background->mapRectToScene(background->boundingRect());
        const qreal ratio = window().devicePixelRatio();
        const QRect server = serverGeometry();
        return QRectF(server.x() + inWindow.x() * ratio, server.y() + inWindow.y() * ratio,
                      inWindow.width() * ratio, inWindow.height() * ratio)
            .toAlignedRect();
    }

    // Opened and closed again with `toggle`.
    void expectOpensInsideTheScreen(QObject& popup, const std::function<void()>& toggle, const QString& what)
    {
        toggle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.property("opened").toBool(); })) << what.toStdString();
        const QRect shown = onScreen(popup);
        EXPECT_TRUE(workArea().contains(shown)) << what.toStdString() << " opens at " << shown.x() << ", "
                                                << shown.y() << " " << shown.width() << " x " << shown.height();
        toggle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup.property("visible").toBool(); }));
    }

    // The window's pixels under the item, without the rows where it meets
    // its neighbours, which a fractional scale blends.
    QImage pixelsUnder(const QQuickItem& item)
    {
        const qreal ratio = window().devicePixelRatio();
        const QRectF area = sceneRect(item);
        const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().adjusted(0, 1, 0, -1);
        return window().grabWindow().copy(pixels);
    }

    QQuickItem* content_ = nullptr;
    QQuickItem* viewport_ = nullptr;
};

// At a fractional scale Qt rounds the area to whole points and back, which
// may give the window half a pixel more.
TEST_P(WindowFit, LiesInsideTheAvailableArea)
{
    const QRect window = serverGeometry();
    EXPECT_TRUE(workArea().adjusted(0, 0, 1, 1).contains(window)) << "the window lies at " << window.x() << ", " << window.y() << " "
                                             << window.width() << " x " << window.height();
}

// Scaled down as far as it stays readable, and scrolled where the window is
// smaller still: every part of the content can be brought into view.
TEST_P(WindowFit, TextStaysReadableAndTheContentCanBeScrolledIntoView)
{
    const qreal scale = content_->scale();
    for (QQuickItem* text : itemsIn(*content_, [](QQuickItem& item) { return item.inherits("QQuickText"); })) {
        const int size = text->property("font").value<QFont>().pixelSize();
        if (size >= captionSize) {
            EXPECT_GE(size * scale, readableSize) << text->property("text").toString().toStdString();
        }
    }
    const qreal width = content_->width() * scale;
    const qreal height = content_->height() * scale;
    EXPECT_GE(viewport_->property("contentWidth").toReal(), width - 0.5);
    EXPECT_GE(viewport_->property("contentHeight").toReal(), height - 0.5);
    if (width > viewport_->width() + 0.5 || height > viewport_->height() + 0.5) {
        EXPECT_TRUE(viewport_->property("interactive").toBool());
    }
}

TEST_P(WindowFit, EveryMenuAndListOpensInsideTheScreen)
{
    const auto boxes = itemsIn(*content_, [](QQuickItem& item) { return item.inherits("QQuickComboBox"); });
    ASSERT_FALSE(boxes.empty());
    for (QQuickItem* box : boxes) {
        auto* popup = box->property("popup").value<QObject*>();
        expectOpensInsideTheScreen(
            *popup,
            [popup] { QMetaObject::invokeMethod(popup, popup->property("visible").toBool() ? "close" : "open"); },
            box->objectName());
    }
    // The menu bar's menus, opened and closed by a click on their titles.
    const auto titles = itemsIn(*window().contentItem(), [](QQuickItem& item) {
        return item.inherits("QQuickMenuBarItem") && item.isVisible();
    });
    ASSERT_FALSE(titles.empty());
    for (QQuickItem* title : titles) {
        QQuickItem* item = title;
        auto* menu = title->property("menu").value<QObject*>();
        expectOpensInsideTheScreen(
            *menu,
            [&] {
                QTest::mouseClick(&window(), Qt::LeftButton, {},
                                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            },
            title->property("text").toString());
    }
}

// Scrolled to its end, the content passes under the menu bar, which hides it:
// the bar looks the same as over the content's empty top.
TEST_P(WindowFit, MenuBarHidesTheContentScrolledUnderIt)
{
    const auto* bar = window().findChild<QQuickItem*>(u"menuBar"_s);
    ASSERT_TRUE(bar);
    const qreal scrollable = viewport_->property("contentHeight").toReal() - viewport_->height();
    if (scrollable < bar->height())
        GTEST_SKIP() << "the content does not scroll under the menu bar";
    const QImage overTheTop = pixelsUnder(*bar);
    viewport_->setProperty("contentY", scrollable);
    EXPECT_TRUE(pixelsUnder(*bar) == overTheTop) << "the content shows through the menu bar";
}

// The copyright line lies beside the panels, wherever the content is scrolled.
TEST_P(WindowFit, CopyrightLineLeavesThePanelsFree)
{
    const auto* line = window().findChild<QQuickItem*>(u"copyright"_s);
    const auto* panels = content_->findChild<QQuickItem*>(u"panels"_s);
    ASSERT_TRUE(line && panels);
    const qreal scrollable = viewport_->property("contentHeight").toReal() - viewport_->height();
    for (const qreal contentY : {0.0, std::max<qreal>(0, scrollable)}) {
        viewport_->setProperty("contentY", contentY);
        for (const QQuickItem* panel : panels->childItems()) {
            EXPECT_FALSE(sceneRect(*line).intersects(sceneRect(*panel)))
                << panel->metaObject()->className() << " at scroll " << contentY;
        }
    }
}

// Both rows of the Settings panel lie inside it, nothing cut at its edge, and
// the sound's columns begin where those of the row above do.
TEST_P(WindowFit, SettingsRowsLieInsideTheirPanel)
{
    if (!GetParam().settings)
        GTEST_SKIP() << "the Settings panel is closed";
    auto* row = content_->findChild<QQuickItem*>(u"settingsRow"_s);
    auto* soundRow = content_->findChild<QQuickItem*>(u"soundRow"_s);
    ASSERT_TRUE(row && soundRow);
    const auto shown = itemsIn(*row, [](QQuickItem& item) { return item.isVisible() && item.width() > 0; });
    for (const QQuickItem* item : shown) {
        const QRectF inRow = item->mapRectToItem(row, item->boundingRect());
        // Mapped through the scaled content, its edges may be off by a rounding.
        EXPECT_TRUE(inRow.left() > -0.01 && inRow.right() < row->width() + 0.01)
            << item->metaObject()->className() << " " << item->objectName().toStdString() << " spans "
            << inRow.left() << " to " << inRow.right() << " of " << row->width();
    }
    std::vector<qreal> columns;
    for (const QQuickItem* tile : itemsIn(*row, isTile)) {
        if (!soundRow->isAncestorOf(tile))
            columns.push_back(tile->mapToItem(row, QPointF()).x());
    }
    for (const QQuickItem* tile : itemsIn(*soundRow, isTile)) {
        const qreal left = tile->mapToItem(row, QPointF()).x();
        EXPECT_TRUE(std::ranges::any_of(columns, [left](qreal column) { return std::abs(column - left) < 0.5; }))
            << tile->property("title").toString().toStdString() << " begins at " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, WindowFit,
                         testing::Values(PanelsCase{"closed", false, false}, PanelsCase{"advanced", true, false},
                                         PanelsCase{"settings", false, true}, PanelsCase{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
