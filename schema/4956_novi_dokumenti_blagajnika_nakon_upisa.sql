-- The cashier's new documents (4953) queued for the check at the commit once they are written
-- (`ZapisiNoviDokumentBlagajnika`, after each INSERT of headers and after a change of a new
-- header's key, entity or kind) instead of from the BEFORE hold: a check made immediate no longer
-- finds the header missing and lets it pass, and a new header moved to another kind or entity in
-- the transaction is checked as it then stands. A right only to open or look at a module that
-- works on those documents no longer frees a cashier from the hold (`DrzanjeDokumenata`). With
-- no approved-discount kind in the general settings, the kind of that name, in which the till's
-- booking then records a line sold off its list price, is one the till books (`VrstaBlagajne`).
\i putevi/drzanjedokumenata.sql
\i putevi/vrstablagajne.sql
\i putevi/drzidokumenteblagajnika.sql
\i putevi/zapisinovidokumentblagajnika.sql
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiNoviDokumentBlagajnika() FROM PUBLIC;

DROP TRIGGER IF EXISTS noviDokumentBlagajnikaUpis ON FakturiranjeZaglavlja;
CREATE TRIGGER noviDokumentBlagajnikaUpis
    AFTER INSERT ON FakturiranjeZaglavlja REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.ZapisiNoviDokumentBlagajnika();
DROP TRIGGER IF EXISTS noviDokumentBlagajnikaIzmjena ON FakturiranjeZaglavlja;
CREATE TRIGGER noviDokumentBlagajnikaIzmjena
    AFTER UPDATE OF ID, RadnaOrganizacijaID, DokumentFakturiranjaID ON FakturiranjeZaglavlja
    FOR EACH ROW
    WHEN (OLD.ID IS DISTINCT FROM NEW.ID OR OLD.RadnaOrganizacijaID IS DISTINCT FROM NEW.RadnaOrganizacijaID
          OR OLD.DokumentFakturiranjaID IS DISTINCT FROM NEW.DokumentFakturiranjaID)
    EXECUTE FUNCTION welmo_putevi.ZapisiNoviDokumentBlagajnika();
