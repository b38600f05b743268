#include "ledger/gfipod/PunjenjeV2009.h"

#include "framework/Poruke.h"
#include "ledger/gfipod/PozicijeV2009.h"
#include "ledger/gfipod/ZaposleniIzPlaca.h"

namespace ledger::gfipod::v2009 {

QString VrijednostPozicije(const KnjigeZaObrazac& knjige, int n, int godina) {
    if (JeZbroj(n) || n < 1 || n > 268)
        return {};
    // The net value of a pair 170/171 ... 186/187 comes from the accounts of its gross position.
    const bool neto = n >= 171 && n <= 187 && n % 2 == 1;
    const int kod = neto ? n - 1 : n;
    const IznosIzKnjiga i = knjige.iznos(StupacMapiranja(kod), Oznaka(kod), godina);
    if (n <= 61 || neto)
        return OpciFormat(i.bruto - i.ispravak);
    return OpciFormat(i.bruto);
}

void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& ro, int godina, IznosiGfiPod& iznosi) {
    iznosi.obrisi();
    const KnjigeZaObrazac knjige(conn, ro, godina);
    for (int n = 1; n <= 268; ++n) {
        iznosi.a[size_t(n)] = v2009::VrijednostPozicije(knjige, n, godina - 1);
        iznosi.b[size_t(n)] = v2009::VrijednostPozicije(knjige, n, godina);
    }
    // The staff figures come from the payroll runs, which a user without the right to view payroll
    // cannot read: they stay empty then, with the reason shown, rather than a count of 0.
    const bool place = PlaceDostupne();
    for (const char s : {'a', 'b'}) {
        if (place) {
            const PodaciIzPlaca p = ProcitajPlace(conn, ro, s == 'a' ? godina - 1 : godina);
            iznosi.stupac(269, s) = OpciFormat(p.zaposleni);
            iznosi.stupac(270, s) = OpciFormat(p.placeni);
            iznosi.stupac(271, s) = OpciFormat(p.nepunoVrijeme);
            iznosi.stupac(272, s) = OpciFormat(p.satiRada);
            iznosi.stupac(273, s) = OpciFormat(p.satiMogucih);
        }
        iznosi.stupac(275, s) = QStringLiteral("1");
        iznosi.stupac(276, s) = QStringLiteral("1");
    }
    if (!place)
        framework::ShowMessage(PorukaPlaceNedostupne());
    v2009::DajZbrojeve(iznosi);
}

} // namespace ledger::gfipod::v2009
