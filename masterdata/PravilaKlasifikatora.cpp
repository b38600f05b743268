/*
 * Adds the quick-access check to a classifier form by chaining onto its dataset's BeforePost. The
 * chained step normalises the field first, then asks ProvjeriBrziPristup, and a refusal stops the
 * post.
 */
#include "masterdata/PravilaKlasifikatora.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "funkcije/Tablice.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace masterdata {

QString ProvjeriBrziPristup(ado::TADOConnection& conn, const QString& brziPristup, const QString& id) {
    if (brziPristup.trimmed().isEmpty())
        return {};
    if (funkcije::PostojiZapisUTablici(conn, "FakturiranjeKlasifikatori", "BrziPristup", false,
                                       brziPristup.trimmed(), id, {}))
        return QStringLiteral("Oznaka za brzi pristup je već iskorištena.\r\nUpišite drugu oznaku.");
    return {};
}

void BrziPristupDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    // The earlier handler is kept and run first, so the check sees whatever values it sets.
    auto prije = f->qMain->BeforePost;
    f->qMain->BeforePost = [f, prije](ado::TDataSet& d) {
        if (prije)
            prije(d);
        ado::TField& bp = d.FieldByName("BrziPristup");
        // Blank text becomes NULL before the check, so classifiers without a letter do not clash
        // with each other.
        if (!bp.IsNull() && bp.AsString().trimmed().isEmpty())
            bp.Clear();
        const QString poruka =
            ProvjeriBrziPristup(*f->qMain->Connection(), bp.AsString(), d.FieldByName("ID").AsString());
        if (!poruka.isEmpty()) {
            // Abort must stay last: it leaves the handler by an exception, which cancels the post
            // without a further message.
            framework::ShowMessage(poruka);
            f->FokusNaPolje("BrziPristup");
            framework::Abort();
        }
    };
}

} // namespace masterdata
