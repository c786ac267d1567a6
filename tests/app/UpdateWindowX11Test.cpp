#include "app/UpdateCoordinator.h"
#include "OpenedFiles.h"
#include "QuickDialog.h"
#include "ShellFixture.h"
#include "storage/PreferenceKeys.h"
#include "TestUpdateFeed.h"
#include "UpdateFeedSuite.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;
using Signer = TestDebianPackages::Signer;

const QString installButton = u"Download and Open Installer"_s;

QList<QQuickItem*> visibleItems(QQuickItem& root, const std::function<bool(const QQuickItem&)>& matches)
{
    QList<QQuickItem*> found;
    if (!root.isVisible())
        return found;
    if (matches(root))
        found.append(&root);
    for (QQuickItem* child : root.childItems())
        found += visibleItems(*child, matches);
    return found;
}

void click(QQuickWindow& window, const QQuickItem& item)
{
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// TAVRO 1.2.0 started over a feed on loopback that offers 1.2.1, as its
// user meets the update window and the alerts of its update checks.
class UpdateWindow : public UpdateFeedSuite<ShellFixture> {
protected:
    void serveUpdate(const QByteArray& package, const QByteArray& digested)
    {
        feed.serveManifest(feed.manifest("1.2.1", digested));
        feed.servePackage(package);
    }
    void serveUpdate() { serveUpdate("package", "package"); }

    UpdateCoordinator& coordinator() { return *shell().updateCoordinator(); }
    QQuickWindow* updateWindow() { return coordinator().window(); }
    bool waitForUpdateWindow()
    {
        return QTest::qWaitFor([this] { return updateWindow() && updateWindow()->isVisible(); }, 15000);
    }
    QQuickItem& updateItem(const char* objectName)
    {
        auto* item = updateWindow()->findChild<QQuickItem*>(QLatin1String(objectName));
        if (!item)
            throw std::runtime_error(std::string("the update window has no ") + objectName);
        return *item;
    }
    QString status() { return updateItem("updateStatus").property("text").toString(); }
    bool isEnabled(const char* button) { return updateItem(button).isEnabled(); }

    // "Check for Updates..." chosen in the TAVRO menu, with the pointer.
    void chooseCheckForUpdates() { chooseInTAVROMenu(u"Check for Updates..."_s); }
    // The item of the TAVRO menu of that text chosen with the pointer.
    void chooseInTAVROMenu(const QString& text)
    {
        auto& main = window();
        const auto menuTitles = visibleItems(*main.contentItem(), [](const QQuickItem& item) {
            return item.inherits("QQuickMenuBarItem") && item.property("text").toString() == u"TAVRO"_s;
        });
        ASSERT_EQ(menuTitles.size(), 1);
        click(main, *menuTitles.first());
        QList<QQuickItem*> entries;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            entries = visibleItems(*main.contentItem(), [&text](const QQuickItem& item) {
                return item.inherits("QQuickMenuItem") && item.property("text").toString() == text
                    && item.height() > 0;
            });
            return !entries.isEmpty() && QuickDialog::waitForFrame(window());
        }));
        click(main, *entries.first());
    }

    std::vector<QuickDialog> alerts() { return QuickDialog::openOver(window(), "QQuickMessageDialogImpl"); }

    TestUpdateFeed feed{*authority, *packages};
    OpenedFiles opened;
};

TEST_F(UpdateWindow, TheQuietCheckShowsTheUpdateAboutTwoSecondsAfterStart)
{
    serveUpdate();
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_TRUE(start(feed.settings()));
    ASSERT_TRUE(waitForUpdateWindow());
    // A coarse timer may fire up to 5 % early; a busy machine may take a
    // while to start TAVRO and answer the request.
    EXPECT_GE(sinceStart.elapsed(), 1900);
    EXPECT_LT(sinceStart.elapsed(), 12000);

    QQuickWindow& shown = *updateWindow();
    EXPECT_EQ(shown.title(), u"TAVRO Update"_s);
    EXPECT_EQ(shown.size(), QSize(520, 410));
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isActive(); }));
    EXPECT_EQ(updateItem("updateVersions").property("text").toString(), u"1.2.0  to  1.2.1"_s);
    EXPECT_FALSE(updateItem("updateStatus").isVisible());
    EXPECT_FALSE(updateItem("updateActivity").isVisible());
    // The app's own mark, not the green tile that stands in for it.
    EXPECT_FALSE(updateItem("updateIconFallback").isVisible());
    EXPECT_TRUE(isEnabled("updateLater") && isEnabled("updateInstall"));
    EXPECT_TRUE(alerts().empty());
}

// Closed as the application runs, the main window ends its event loop; a
// loop still running after a long while ends with another code.
TEST_F(UpdateWindow, ClosingTheMainWindowQuitsAlsoWhileTheUpdateWindowIsOpen)
{
    serveUpdate();
    ASSERT_TRUE(start(feed.settings()));
    ASSERT_TRUE(waitForUpdateWindow());
    constexpr int stillRunning = 7;
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    QTimer::singleShot(30000, qGuiApp, [] { QCoreApplication::exit(stillRunning); });
    EXPECT_EQ(QGuiApplication::exec(), 0);
}

TEST_F(UpdateWindow, WithoutAServerTheQuietCheckShowsNothing)
{
    ASSERT_TRUE(start());
    QTest::qWait(UpdateCoordinator::quietCheckDelayMilliseconds + 1500);
    EXPECT_EQ(updateWindow(), nullptr);
    ASSERT_TRUE(QuickDialog::waitForFrame(window()));
    EXPECT_TRUE(alerts().empty());
}

// A build given no feed address, whatever the user chose.
UpdateServiceSettings withoutFeed()
{
    UpdateServiceSettings settings;
    settings.information = ApplicationInformation::fromJson(R"({"version": "1.2.0"})");
    return settings;
}

TEST_F(UpdateWindow, TurningQuietChecksOffIsRememberedAndABuildWithoutFeedHasNone)
{
    feed.serveManifest(feed.manifest("1.2.0", "package"));
    ASSERT_TRUE(start(feed.settings()));
    EXPECT_TRUE(coordinator().isQuietCheckPending());
    EXPECT_TRUE(window().property("checksForUpdatesAutomatically").toBool());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    chooseInTAVROMenu(u"Check for updates automatically"_s);
    EXPECT_FALSE(coordinator().isQuietCheckPending());
    // As the next start reads it.
    EXPECT_EQ(PreferenceStore().boolean(PreferenceKeys::checkForUpdatesAutomatically.name), false);

    ASSERT_TRUE(start(feed.settings()));
    EXPECT_FALSE(coordinator().isQuietCheckPending());
    EXPECT_FALSE(window().property("checksForUpdatesAutomatically").toBool());

    storedPreferences().setBool(PreferenceKeys::checkForUpdatesAutomatically.name, true);
    ASSERT_TRUE(start(withoutFeed()));
    EXPECT_FALSE(coordinator().isQuietCheckPending());
    EXPECT_FALSE(window().property("hasUpdateFeed").toBool());
    EXPECT_EQ(feed.server.requests(TestUpdateFeed::feedPath), 0);
}

struct AlertCase {
    const char* name;
    // Nothing: no server at all, or with no feed, no feed address.
    std::optional<std::string> feedVersion;
    QString title;
    // Nothing: the network's own words, whatever they are.
    std::optional<QString> message;
    bool hasFeed = true;
};

class UpdateAlert : public UpdateWindow, public testing::WithParamInterface<AlertCase> {};

TEST_P(UpdateAlert, CheckForUpdatesSaysWhyThereIsNone)
{
    const AlertCase& alertCase = GetParam();
    if (alertCase.feedVersion) {
        feed.serveManifest(feed.manifest(*alertCase.feedVersion, "package"));
        ASSERT_TRUE(start(feed.settings()));
    } else {
        ASSERT_TRUE(start(alertCase.hasFeed ? nowhere() : withoutFeed()));
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    chooseCheckForUpdates();

    ASSERT_TRUE(QTest::qWaitFor([this] { return alerts().size() == 1; }, 10000));
    const QuickDialog alert = alerts().front();
    EXPECT_EQ(alert.value("title").toString(), alertCase.title);
    const QString message = alert.value("text").toString();
    if (alertCase.message) {
        EXPECT_EQ(message, *alertCase.message);
    } else {
        EXPECT_FALSE(message.isEmpty());
    }
    EXPECT_EQ(alert.buttons(), QStringList{u"OK"_s});
    ASSERT_TRUE(alert.clickButton(u"OK"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return alerts().empty(); }));
    EXPECT_EQ(updateWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateAlert,
    testing::Values(AlertCase{"up_to_date", "1.2.0", u"TAVRO is up to date"_s,
                              u"Version 1.2.0 is the newest available version."_s},
                    AlertCase{"no_server", std::nullopt, u"Could not check for updates"_s, std::nullopt},
                    AlertCase{"no_feed", std::nullopt, u"Could not check for updates"_s,
                              u"This build of TAVRO has no update feed."_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateWindow, LaterHidesTheWindowAndTheNextCheckBringsBackTheSameOne)
{
    serveUpdate();
    ASSERT_TRUE(start(feed.settings()));
    ASSERT_TRUE(waitForUpdateWindow());
    QQuickWindow* first = updateWindow();
    click(*first, updateItem("updateLater"));
    ASSERT_TRUE(QTest::qWaitFor([first] { return !first->isVisible(); }));

    // A newer release since: the window still shows the one it was made for.
    feed.serveManifest(feed.manifest("1.3.0", "package"));
    chooseCheckForUpdates();
    ASSERT_TRUE(waitForUpdateWindow());
    EXPECT_EQ(updateWindow(), first);
    EXPECT_EQ(updateItem("updateVersions").property("text").toString(), u"1.2.0  to  1.2.1"_s);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(UpdateWindow, ReturnStartsTheInstallOnceAndTheVerifiedInstallerEndsTAVRO)
{
    const QByteArray package = packages->build(u"tavro"_s, u"1.2.1"_s, Signer::trusted);
    serveUpdate(package, package);
    ASSERT_TRUE(start(feed.settings()));
    ASSERT_TRUE(waitForUpdateWindow());
    ASSERT_TRUE(QTest::qWaitFor([this] { return updateWindow()->isActive(); }));
    // The test goes on after TAVRO would have quit.
    QObject::disconnect(&coordinator(), &UpdateCoordinator::quitRequested, qGuiApp, nullptr);
    QSignalSpy quit(&coordinator(), &UpdateCoordinator::quitRequested);

    QTest::keyClick(updateWindow(), Qt::Key_Return);
    EXPECT_EQ(status(), u"Downloading and verifying the TAVRO installer..."_s);
    EXPECT_TRUE(updateItem("updateActivity").isVisible());
    EXPECT_FALSE(isEnabled("updateLater") || isEnabled("updateInstall"));
    QTest::keyClick(updateWindow(), Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.count() > 0; }, 30000)) << status().toStdString();
    EXPECT_EQ(status(), u"The verified installer is ready."_s);
    EXPECT_EQ(feed.server.requests(TestUpdateFeed::packagePath), 1);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_TRUE(opened.urls.first().toLocalFile().endsWith(u"/TAVRO/Updates/1.2.1/tavro_1.2.1_all.deb"_s));
    EXPECT_FALSE(isEnabled("updateLater") || isEnabled("updateInstall"));
    QTest::qWait(100);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(UpdateWindow, ADigestMismatchIsShownAndBothButtonsWorkAgain)
{
    serveUpdate("a changed package", "the package");
    ASSERT_TRUE(start(feed.settings()));
    ASSERT_TRUE(waitForUpdateWindow());
    click(*updateWindow(), updateItem("updateInstall"));

    ASSERT_TRUE(QTest::qWaitFor([this] { return isEnabled("updateInstall"); }, 30000));
    EXPECT_EQ(status(), u"The downloaded update failed its security check."_s);
    EXPECT_TRUE(updateItem("updateStatus").isVisible());
    EXPECT_FALSE(updateItem("updateActivity").isVisible());
    EXPECT_TRUE(isEnabled("updateLater"));
    EXPECT_TRUE(opened.urls.isEmpty());

    click(*updateWindow(), updateItem("updateInstall"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return feed.server.requests(TestUpdateFeed::packagePath) == 2; }));
}

} // namespace
