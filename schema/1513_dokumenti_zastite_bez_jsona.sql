-- The holds of a sales or stock document header asked only where they can refuse, and without
-- turning the row into JSON.
--
-- The hold of a closed, posted, processed, invoiced or generated stock or purchasing document
-- (1505, its path read from 1515's mark) refuses a change of the held columns or a deletion; a
-- change of the status alone (closing, posting) or of the columns that move freely cannot be
-- refused, so the change's trigger now fires only when a held column changes, the comparison
-- made by the trigger's condition itself, and the deletion keeps a trigger of its own. The rule,
-- its messages and its exemptions are those of the function, which stays as it is.
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokument
    BEFORE UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj,
                            OLD.Datum, OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj,
                            OLD.UlazniDokumentDatum, OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID,
                            OLD.MjestoTroskaID, OLD.NosiocTroskaID, OLD.FakturiraID, OLD.Opis, OLD.Napomena,
                            OLD.Provizija, OLD.Popust1, OLD.Popust2)
                           IS DISTINCT FROM
                           (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj,
                            NEW.Datum, NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj,
                            NEW.UlazniDokumentDatum, NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID,
                            NEW.MjestoTroskaID, NEW.NosiocTroskaID, NEW.FakturiraID, NEW.Opis, NEW.Napomena,
                            NEW.Provizija, NEW.Popust1, NEW.Popust2))
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokumentBrisanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokumentBrisanje
    BEFORE DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();

