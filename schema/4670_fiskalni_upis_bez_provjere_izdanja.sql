-- The change of an issued sales header calls the issue's rule (trgFakturiranjeDokumentIzdan,
-- 1516) only when the rule could refuse it or has something to write. A header that was issued
-- before the change and stays issued, whose issuing transaction is left as it is, whose number,
-- date, entity, unit, document kind and fiscal total are unchanged, and whose codes are either
-- still awaiting the identifier or left letter for letter as they are, is a change the rule lets
-- through for every login without touching the row: the identifier written back after the
-- fiscal answer, a protective code made again while it is awaited, a payment recorded on a
-- fiscalized document. Such a change no longer pays for the rule's call. Every other change of a
-- header that has or gets a code runs the rule as before, with its refusals and messages; a
-- header that gets its first code still has its issuing transaction stamped by it.
DROP TRIGGER IF EXISTS trgFakturiranjeDokumentIzdanPromjena ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeDokumentIzdanPromjena
    BEFORE UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN ((OLD.FisZastitniKodIzdavatelja IS NOT NULL OR OLD.FisJIR IS NOT NULL
                        OR NEW.FisZastitniKodIzdavatelja IS NOT NULL OR NEW.FisJIR IS NOT NULL
                        OR NEW.IzdanUTransakciji IS DISTINCT FROM OLD.IzdanUTransakciji)
                       AND NOT ((coalesce(btrim(OLD.FisZastitniKodIzdavatelja::text), '') <> ''
                                 OR coalesce(btrim(OLD.FisJIR::text), '') <> '')
                                AND (coalesce(btrim(NEW.FisZastitniKodIzdavatelja::text), '') <> ''
                                     OR coalesce(btrim(NEW.FisJIR::text), '') <> '')
                                AND NEW.IzdanUTransakciji IS NOT DISTINCT FROM OLD.IzdanUTransakciji
                                AND NEW.Broj IS NOT DISTINCT FROM OLD.Broj
                                AND NEW.Datum IS NOT DISTINCT FROM OLD.Datum
                                AND NEW.RadnaOrganizacijaID IS NOT DISTINCT FROM OLD.RadnaOrganizacijaID
                                AND NEW.PoslovnaJedinicaID IS NOT DISTINCT FROM OLD.PoslovnaJedinicaID
                                AND NEW.DokumentFakturiranjaID IS NOT DISTINCT FROM OLD.DokumentFakturiranjaID
                                AND NEW.FisIznosUkupno IS NOT DISTINCT FROM OLD.FisIznosUkupno
                                AND (coalesce(btrim(OLD.FisJIR::text), '') = ''
                                     OR (NEW.FisZastitniKodIzdavatelja::text
                                             IS NOT DISTINCT FROM OLD.FisZastitniKodIzdavatelja::text
                                         AND NEW.FisJIR::text IS NOT DISTINCT FROM OLD.FisJIR::text))))
    EXECUTE FUNCTION trgFakturiranjeDokumentIzdan();
