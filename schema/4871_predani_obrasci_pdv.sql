-- The VAT returns produced (the e-filing file or the printed form): one row per ledger, entity and
-- period, written only by ZapisiObrazacPDV (program users read it, UrediPravaKorisnika). The
-- VAT-book rows of a recorded period are held (`<Ledger>KnjigaPDV_predanorazdoblje`).
CREATE TABLE IF NOT EXISTS PDVPredaniObrasci (
    Knjigovodstvo text NOT NULL CHECK (Knjigovodstvo IN ('Financijsko', 'Neprofitno', 'Obrtnici')),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID) ON DELETE CASCADE,
    DatumOd date NOT NULL,
    DatumDo date NOT NULL CHECK (DatumDo >= DatumOd),
    InsertTime timestamp NOT NULL DEFAULT localtimestamp,
    InsertUser text NOT NULL DEFAULT session_user,
    PRIMARY KEY (Knjigovodstvo, RadnaOrganizacijaID, DatumOd, DatumDo)
);
CREATE INDEX IF NOT EXISTS PDVPredaniObrasci_Razdoblje ON PDVPredaniObrasci (RadnaOrganizacijaID, DatumOd);

\i knjige/zapisiobrazacpdv.sql

\i knjige/knjigapdv_predanorazdoblje.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}URA_predanorazdoblje ON {P}URA;
CREATE TRIGGER {P}URA_predanorazdoblje BEFORE UPDATE OR DELETE ON {P}URA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
DROP TRIGGER IF EXISTS {P}IRA_predanorazdoblje ON {P}IRA;
CREATE TRIGGER {P}IRA_predanorazdoblje BEFORE UPDATE OR DELETE ON {P}IRA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
$T$);

