-- A voucher header's partner, cost centre and description are its summary, those of its first
-- item: made anew from the items they book nothing, so the refresh of the headers also runs over
-- vouchers dated outside the posting period; any other value there, and a change of what the
-- voucher books, stays held on the period.

\i knjige/zaglavlja_razdoblje_promjena.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_izmjena ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_izmjena BEFORE UPDATE ON {P}Zaglavlja FOR EACH ROW
    WHEN (NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.Broj IS DISTINCT FROM OLD.Broj
          OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID
          OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID
          OR NEW.PoslovniPartnerID IS DISTINCT FROM OLD.PoslovniPartnerID
          OR NEW.MjestoTroskaID IS DISTINCT FROM OLD.MjestoTroskaID OR NEW.Opis IS DISTINCT FROM OLD.Opis)
    EXECUTE FUNCTION {P}Zaglavlja_razdoblje_promjena();
DROP FUNCTION IF EXISTS {P}Zaglavlja_razdoblje_izmjena();
$T$);
