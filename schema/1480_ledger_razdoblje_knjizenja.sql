-- The posting period of the three ledgers, held for every writer: a voucher, its items and the
-- VAT-book rows of its items are written (added, changed or deleted) only on a date within the
-- posting period of the logged-in user's settings of that ledger (<Ledger>Postavke,
-- KnjizenjeOdDatuma .. KnjizenjeDoDatuma, both days included; an empty end does not limit, and
-- a login without a settings row is not limited). The journal's own message is the refusal.
-- What does not book anything stays free on any date: the open amounts of items (matching), a
-- voucher's status, reservation, note and summary, the numbers of the VAT-book rows and the
-- audit columns.
-- New rows and deleted ones are judged once per statement, the changes row by row where a
-- posted column changed.

\i knjige/provjerirazdoblje.sql
\i knjige/zaglavlja_razdoblje_skup.sql
\i knjige/zaglavlja_razdoblje_promjena.sql
\i knjige/stavke_razdoblje_skup.sql
\i knjige/stavke_razdoblje_izmjena.sql
\i knjige/knjigapdv_razdoblje_skup.sql
\i knjige/knjigapdv_razdoblje_izmjena.sql

SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_unos ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_unos AFTER INSERT ON {P}Zaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION {P}Zaglavlja_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_brisanje ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_brisanje AFTER DELETE ON {P}Zaglavlja
    REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION {P}Zaglavlja_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_izmjena ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_izmjena BEFORE UPDATE ON {P}Zaglavlja FOR EACH ROW
    WHEN (NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.Broj IS DISTINCT FROM OLD.Broj
          OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID
          OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID
          OR NEW.PoslovniPartnerID IS DISTINCT FROM OLD.PoslovniPartnerID
          OR NEW.MjestoTroskaID IS DISTINCT FROM OLD.MjestoTroskaID OR NEW.Opis IS DISTINCT FROM OLD.Opis)
    EXECUTE FUNCTION {P}Zaglavlja_razdoblje_promjena();

DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_unos ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_unos AFTER INSERT ON {P}Stavke
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_brisanje ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_brisanje AFTER DELETE ON {P}Stavke
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_izmjena ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_izmjena BEFORE UPDATE ON {P}Stavke FOR EACH ROW
    WHEN (NEW.ZaglavljeID IS DISTINCT FROM OLD.ZaglavljeID OR NEW.KontoID IS DISTINCT FROM OLD.KontoID
          OR NEW.Dugovni IS DISTINCT FROM OLD.Dugovni OR NEW.Potrazni IS DISTINCT FROM OLD.Potrazni
          OR NEW.PoslovniPartnerID IS DISTINCT FROM OLD.PoslovniPartnerID
          OR NEW.MjestoTroskaID IS DISTINCT FROM OLD.MjestoTroskaID OR NEW.ProjektID IS DISTINCT FROM OLD.ProjektID
          OR NEW.VeznaOznaka IS DISTINCT FROM OLD.VeznaOznaka OR NEW.Opis IS DISTINCT FROM OLD.Opis)
    EXECUTE FUNCTION {P}Stavke_razdoblje_izmjena();
DROP TRIGGER IF EXISTS {P}URA_razdoblje_unos ON {P}URA;
CREATE TRIGGER {P}URA_razdoblje_unos AFTER INSERT ON {P}URA
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}URA_razdoblje_brisanje ON {P}URA;
CREATE TRIGGER {P}URA_razdoblje_brisanje AFTER DELETE ON {P}URA
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}URA_razdoblje_izmjena ON {P}URA;
CREATE TRIGGER {P}URA_razdoblje_izmjena BEFORE UPDATE ON {P}URA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_izmjena();
DROP TRIGGER IF EXISTS {P}IRA_razdoblje_unos ON {P}IRA;
CREATE TRIGGER {P}IRA_razdoblje_unos AFTER INSERT ON {P}IRA
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}IRA_razdoblje_brisanje ON {P}IRA;
CREATE TRIGGER {P}IRA_razdoblje_brisanje AFTER DELETE ON {P}IRA
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}IRA_razdoblje_izmjena ON {P}IRA;
CREATE TRIGGER {P}IRA_razdoblje_izmjena BEFORE UPDATE ON {P}IRA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_razdoblje_izmjena();
$T$);
