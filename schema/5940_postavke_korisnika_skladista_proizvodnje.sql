-- The stock and production settings rows are each user's own: whoever works in a module saves
-- his period and his defaults in its settings form (a form every user of the module opens), so
-- those columns are written by every module's roles, as the columns every user's work keeps; the
-- rest of the row (the stock posting rules and their accounts) stays with the administration, and
-- each user writes only his own row (trgPostavkeKorisnikaModula).
INSERT INTO ModuliTabliceStupci (Tablica, Stupac)
SELECT t.Tablica, s.Stupac
  FROM (VALUES ('SkladisnoPostavke'), ('ProizvodnjaPostavke')) t(Tablica)
 CROSS JOIN (VALUES ('KnjizenjeGodina'), ('KnjizenjeOdDatuma'), ('KnjizenjeDoDatuma'), ('PrikazOdDatuma'),
                    ('PrikazDoDatuma'), ('DefaultUlazniDokumentID'), ('DefaultIzlazniDokumentID'),
                    ('DefaultDjelatnikID')) s(Stupac)
UNION ALL
SELECT 'ProizvodnjaPostavke', s.Stupac
  FROM (VALUES ('DefaultNarudzbenicaID'), ('DefaultPredlozakNarudzbeniceID'), ('DefaultPredatnicaProizvodnjeID'),
               ('DefaultPrimkaRadniNalogProizvodnjeID'), ('DefaultRadniNalogZaObraduID')) s(Stupac)
ON CONFLICT DO NOTHING;

\i zastite/trgpostavkekorisnikamodula.sql

DROP TRIGGER IF EXISTS SkladisnoPostavke_korisnika ON SkladisnoPostavke;
CREATE TRIGGER SkladisnoPostavke_korisnika BEFORE INSERT OR UPDATE OR DELETE ON SkladisnoPostavke
    FOR EACH ROW EXECUTE FUNCTION trgPostavkeKorisnikaModula();
DROP TRIGGER IF EXISTS ProizvodnjaPostavke_korisnika ON ProizvodnjaPostavke;
CREATE TRIGGER ProizvodnjaPostavke_korisnika BEFORE INSERT OR UPDATE OR DELETE ON ProizvodnjaPostavke
    FOR EACH ROW EXECUTE FUNCTION trgPostavkeKorisnikaModula();
