CREATE OR REPLACE FUNCTION ObrisiPodatkeObrisanihStavki() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    -- The record lines' own deletion runs this again; it ends where nothing more went.
    IF NOT EXISTS (SELECT 1 FROM obrisane) THEN
        RETURN NULL;
    END IF;
    DELETE FROM FakturiranjeStavkeSerijskiBrojevi b USING obrisane o WHERE b.StavkaID = o.ID;
    DELETE FROM FakturiranjeStavke t USING obrisane o, FakturiranjeZaglavlja z, FakturiranjeDokumenti d
        WHERE t.IzlazniDokumentID = o.ID AND z.ID = t.ZaglavljeID AND d.ID = z.DokumentFakturiranjaID
          AND d.Naziv = 'Zapisnik o promjeni cijena';
    RETURN NULL;
END $$;
