// What a dialog owns goes with it: its queries and data sources leave when the dialog is
// destroyed, after its controls (which observe them), the last made first.
#include "framework/ModalResult.h"
#include "framework/TDBGrid.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Notes, when it goes, its name and whether the dialog's control still existed.
struct Svjedok {
    Svjedok(QString ime, QPointer<QWidget> kontrola, QStringList& zapis)
        : ime_(std::move(ime)), kontrola_(std::move(kontrola)), zapis_(zapis) {}
    ~Svjedok() {
        zapis_ << ime_ + (kontrola_ ? QStringLiteral(": kontrola živi") : QStringLiteral(": kontrole nema"));
    }
    QString ime_;
    QPointer<QWidget> kontrola_;
    QStringList& zapis_;
};

TEST(ModalDialog, OwnedComponentsGoWithTheDialogAfterItsControlsLastFirst) {
    QStringList zapis;
    auto* d = new framework::TModalDialog;
    const void* kljuc = d;
    auto* q = d->Own<ado::TADOQuery>(d, QStringLiteral("qRacuni"));
    auto* ds = d->Own<ado::TDataSource>(q);
    auto* grid = new framework::TDBGrid(d);
    grid->SetDataSource(ds);
    d->Own<Svjedok>(QStringLiteral("prvi"), QPointer<QWidget>(grid), zapis);
    d->Own<Svjedok>(QStringLiteral("drugi"), QPointer<QWidget>(grid), zapis);
    ASSERT_EQ(ado::registry::dataSetsOf(kljuc).size(), 1);

    delete d;
    EXPECT_EQ(zapis, QStringList({"drugi: kontrole nema", "prvi: kontrole nema"}));
    EXPECT_TRUE(ado::registry::dataSetsOf(kljuc).isEmpty());
}

} // namespace
