-- The VAT-book rows of a recorded period are held through their items and vouchers as well: an
-- item deleted or moved, a voucher deleted or its date or entity changed, would take the rows out
-- of the filed period or bring new ones into it.
\i knjige/knjigapdv_predanorazdoblje_datum.sql
\i knjige/knjigapdv_ima_redove.sql
\i knjige/stavke_predanorazdoblje.sql
\i knjige/zaglavlja_predanorazdoblje.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Stavke_predanorazdoblje ON {P}Stavke;
CREATE TRIGGER {P}Stavke_predanorazdoblje BEFORE UPDATE OF ZaglavljeID OR DELETE ON {P}Stavke
    FOR EACH ROW EXECUTE FUNCTION {P}Stavke_predanorazdoblje();
DROP TRIGGER IF EXISTS {P}Zaglavlja_predanorazdoblje ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_predanorazdoblje BEFORE UPDATE OF Datum, RadnaOrganizacijaID OR DELETE ON {P}Zaglavlja
    FOR EACH ROW EXECUTE FUNCTION {P}Zaglavlja_predanorazdoblje();
$T$);
