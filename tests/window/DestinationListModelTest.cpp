#include "JackServerCheck.h"
#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/MidiOutputManager.h"
#include "window/DestinationListModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QTest>

#include <map>
#include <memory>
#include <utility>

// The MIDI Output menu's entries over a real manager on the JACK server that
// scripts/test starts, while a peer client's ports come, go and change their
// names.

namespace {

const std::string peerName = "tavro-destinations-peer";
const QString virtualEntry = QStringLiteral("TAVRO Out (virtual)");

// An entry as the menu shows it and the peer port whose id it carries, ""
// for the virtual source.
using Rows = QList<std::pair<QString, QString>>;

QString portEntry(const QString& port)
{
    return QString::fromStdString(peerName) + ":" + port;
}

QString missingEntry(const QString& port)
{
    return portEntry(port) + " (not available)";
}

} // namespace

class DestinationListModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsTheManagerEntryByEntry_data();
    void followsTheManagerEntryByEntry();
    void listsNothingOnceTheManagerIsGone();

private:
    void run(const QString& step);
    void remember(const QString& port);
    quint32 idOf(const QString& port) const;
    bool lists(const QString& name) const;
    QStringList shownRows() const;
    QStringList expected(const Rows& rows) const;

    ManualScheduler scheduler_;
    std::unique_ptr<JackTestPeer> peer_;
    std::unique_ptr<MidiOutputManager> manager_;
    std::unique_ptr<DestinationListModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    std::map<QString, quint32> ids_;
};

void DestinationListModelTest::initTestCase()
{
    TAVRO_REQUIRE_JACK_SERVER();
}

// Each case starts with the peer's port "a" listed; the tester watches the
// model from before its first entry.
void DestinationListModelTest::init()
{
    peer_ = std::make_unique<JackTestPeer>(peerName);
    QVERIFY(peer_->isOpen());
    QVERIFY(peer_->addInput("a"));
    manager_ = std::make_unique<MidiOutputManager>(std::make_unique<JackMidiBackend>(), scheduler_);
    model_ = std::make_unique<DestinationListModel>();
    tester_ = std::make_unique<QAbstractItemModelTester>(model_.get(),
                                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    model_->setManager(manager_.get());
    QTRY_VERIFY_WITH_TIMEOUT(lists(portEntry("a")), 5000);
    remember("a");
}

void DestinationListModelTest::cleanup()
{
    tester_.reset();
    model_.reset();
    manager_.reset();
    peer_.reset();
    ids_.clear();
}

void DestinationListModelTest::followsTheManagerEntryByEntry_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<Rows>("rows");
    // For each row before the step, the row the same entry holds after it,
    // or -1 where it left the list.
    QTest::addColumn<QList<int>>("keptRows");

    QTest::newRow("the list at the start") << QStringList{} << QString("nothing")
                                           << Rows{{virtualEntry, ""}, {portEntry("a"), "a"}} << QList<int>{0, 1};
    QTest::newRow("a port appears") << QStringList{} << QString("add b")
                                    << Rows{{virtualEntry, ""}, {portEntry("a"), "a"}, {portEntry("b"), "b"}}
                                    << QList<int>{0, 1};
    QTest::newRow("a port goes away") << QStringList{"add b"} << QString("remove a")
                                      << Rows{{virtualEntry, ""}, {portEntry("b"), "b"}} << QList<int>{0, -1, 1};
    QTest::newRow("the chosen port takes a display name")
        << QStringList{"select a"} << QString("rename a Warm Pad") << Rows{{virtualEntry, ""}, {"Warm Pad", "a"}}
        << QList<int>{0, 1};
    QTest::newRow("the chosen port goes away")
        << QStringList{"add b", "select a"} << QString("remove a")
        << Rows{{virtualEntry, ""}, {portEntry("b"), "b"}, {missingEntry("a"), "a"}} << QList<int>{0, -1, 1};
    QTest::newRow("the chosen port comes back")
        << QStringList{"select a", "remove a"} << QString("add a") << Rows{{virtualEntry, ""}, {portEntry("a"), "a"}}
        << QList<int>{0, -1};
    QTest::newRow("another port while the chosen one is away")
        << QStringList{"select a", "remove a"} << QString("add b")
        << Rows{{virtualEntry, ""}, {portEntry("b"), "b"}, {missingEntry("a"), "a"}} << QList<int>{0, 2};
    QTest::newRow("choosing another port while the chosen one is away")
        << QStringList{"add b", "select a", "remove a"} << QString("select b")
        << Rows{{virtualEntry, ""}, {portEntry("b"), "b"}} << QList<int>{0, 1, -1};
    QTest::newRow("choosing the virtual source while the chosen port is away")
        << QStringList{"select a", "remove a"} << QString("select virtual") << Rows{{virtualEntry, ""}}
        << QList<int>{0, -1};
}

void DestinationListModelTest::followsTheManagerEntryByEntry()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(Rows, rows);
    QFETCH(QList<int>, keptRows);
    for (const auto& earlier : before) {
        run(earlier);
        if (QTest::currentTestFailed())
            return;
    }
    QList<QPersistentModelIndex> entries;
    for (int row = 0; row < model_->rowCount(); ++row)
        entries.append(model_->index(row));
    QCOMPARE(entries.size(), keptRows.size());

    run(step);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(), expected(rows), 5000);
    QList<int> kept;
    for (const auto& entry : entries)
        kept.append(entry.isValid() ? entry.row() : -1);
    QCOMPARE(kept, keptRows);
}

// The window may outlive the MIDI system it showed.
void DestinationListModelTest::listsNothingOnceTheManagerIsGone()
{
    manager_.reset();
    QCOMPARE(model_->rowCount(), 0);
    QVERIFY(!model_->manager());
}

// "add", "remove" or "select" a peer port (or "select virtual"), "rename" a
// port to a display name, or "nothing"; each waits until the manager shows
// its effect.
void DestinationListModelTest::run(const QString& step)
{
    const QString verb = step.section(' ', 0, 0);
    const QString port = step.section(' ', 1, 1);
    if (verb == "add") {
        QVERIFY(peer_->addInput(port.toStdString()));
        QTRY_VERIFY_WITH_TIMEOUT(lists(portEntry(port)), 5000);
        remember(port);
    } else if (verb == "remove") {
        peer_->removeInput(port.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(!lists(portEntry(port)), 5000);
    } else if (verb == "select") {
        manager_->setSelectedDestinationID(port == "virtual" ? 0 : idOf(port));
    } else if (verb == "rename") {
        const QString name = step.section(' ', 2);
        QVERIFY(peer_->setPrettyName(port.toStdString(), name.toStdString()));
        QTRY_VERIFY_WITH_TIMEOUT(lists(name), 5000);
    } else {
        QCOMPARE(verb, QString("nothing"));
    }
}

void DestinationListModelTest::remember(const QString& port)
{
    for (const auto& destination : manager_->destinations()) {
        if (destination.name == portEntry(port))
            ids_[port] = destination.id;
    }
    QVERIFY(idOf(port) != 0);
}

quint32 DestinationListModelTest::idOf(const QString& port) const
{
    const auto found = ids_.find(port);
    return found == ids_.end() ? 0 : found->second;
}

bool DestinationListModelTest::lists(const QString& name) const
{
    return std::ranges::any_of(manager_->destinations(),
                               [&](const MidiDestination& destination) { return destination.name == name; });
}

// Each row as "text = value", through the roles the menu reads.
QStringList DestinationListModelTest::shownRows() const
{
    const auto roles = model_->roleNames();
    QStringList rows;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const auto index = model_->index(row);
        rows << model_->data(index, roles.key("text")).toString() + " = "
                    + QString::number(model_->data(index, roles.key("value")).toUInt());
    }
    return rows;
}

QStringList DestinationListModelTest::expected(const Rows& rows) const
{
    QStringList texts;
    for (const auto& [text, port] : rows)
        texts << text + " = " + QString::number(port.isEmpty() ? 0 : idOf(port));
    return texts;
}

QTEST_GUILESS_MAIN(DestinationListModelTest)
#include "DestinationListModelTest.moc"
