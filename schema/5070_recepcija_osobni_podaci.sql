-- A guest's personal data (the identity the guest book and the registration of guests need) in
-- a table of their own, read and written only by users with the reception's rights, held by row
-- policies: the stay rows themselves are contact rows that sales and the till read for every
-- program user. Existing data are moved there. Reception reads and writes a stay with its
-- personal data through the view RecepcijaGosti.
CREATE TABLE IF NOT EXISTS RecepcijaOsobniPodaciGostiju (
    KontaktID uuid PRIMARY KEY REFERENCES PoslovniPartneriKontakti (ID) ON DELETE CASCADE,
    Spol citext,
    DatumRodjenja timestamp,
    MjestoRodjenja citext,
    DrzavaRodjenjaID uuid REFERENCES Drzave (ID),
    DrzavljanstvoID uuid REFERENCES Drzave (ID),
    DrzavaPrebivalistaID uuid REFERENCES Drzave (ID),
    MjestoPrebivalista citext,
    AdresaPrebivalista citext,
    BrojOsobnogDokumenta citext,
    VrstaOsobnogDokumentaID uuid REFERENCES VrsteOsobnihDokumenata (ID),
    DatumUlaskaUEU timestamp,
    GranicniPrijelazID uuid REFERENCES GranicniPrijelazi (ID)
);

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM information_schema.columns
                WHERE table_schema = 'public' AND table_name = 'poslovnipartnerikontakti'
                  AND column_name = 'brojosobnogdokumenta') THEN
        INSERT INTO RecepcijaOsobniPodaciGostiju
        SELECT ID, Spol, DatumRodjenja, MjestoRodjenja, DrzavaRodjenjaID, DrzavljanstvoID, DrzavaPrebivalistaID,
               MjestoPrebivalista, AdresaPrebivalista, BrojOsobnogDokumenta, VrstaOsobnogDokumentaID,
               DatumUlaskaUEU, GranicniPrijelazID
          FROM PoslovniPartneriKontakti
         WHERE COALESCE(Spol, MjestoRodjenja, MjestoPrebivalista, AdresaPrebivalista, BrojOsobnogDokumenta) IS NOT NULL
            OR COALESCE(DatumRodjenja, DatumUlaskaUEU) IS NOT NULL
            OR COALESCE(DrzavaRodjenjaID, DrzavljanstvoID, DrzavaPrebivalistaID, VrstaOsobnogDokumentaID,
                        GranicniPrijelazID) IS NOT NULL
        ON CONFLICT (KontaktID) DO NOTHING;
        ALTER TABLE PoslovniPartneriKontakti
            DROP COLUMN Spol, DROP COLUMN DatumRodjenja, DROP COLUMN MjestoRodjenja, DROP COLUMN DrzavaRodjenjaID,
            DROP COLUMN DrzavljanstvoID, DROP COLUMN DrzavaPrebivalistaID, DROP COLUMN MjestoPrebivalista,
            DROP COLUMN AdresaPrebivalista, DROP COLUMN BrojOsobnogDokumenta, DROP COLUMN VrstaOsobnogDokumentaID,
            DROP COLUMN DatumUlaskaUEU, DROP COLUMN GranicniPrijelazID;
    END IF;
END $$;

\i recepcija/imapravorecepcije.sql

ALTER TABLE RecepcijaOsobniPodaciGostiju ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS recepcija_citanje ON RecepcijaOsobniPodaciGostiju;
DROP POLICY IF EXISTS recepcija_dodavanje ON RecepcijaOsobniPodaciGostiju;
DROP POLICY IF EXISTS recepcija_izmjena ON RecepcijaOsobniPodaciGostiju;
DROP POLICY IF EXISTS recepcija_brisanje ON RecepcijaOsobniPodaciGostiju;
CREATE POLICY recepcija_citanje ON RecepcijaOsobniPodaciGostiju FOR SELECT
    USING ((SELECT ImaPravoRecepcije('pristup')));
CREATE POLICY recepcija_dodavanje ON RecepcijaOsobniPodaciGostiju FOR INSERT
    WITH CHECK ((SELECT ImaPravoRecepcije('dodavanje')) OR (SELECT ImaPravoRecepcije('izmjena')));
CREATE POLICY recepcija_izmjena ON RecepcijaOsobniPodaciGostiju FOR UPDATE
    USING ((SELECT ImaPravoRecepcije('izmjena'))) WITH CHECK ((SELECT ImaPravoRecepcije('izmjena')));
CREATE POLICY recepcija_brisanje ON RecepcijaOsobniPodaciGostiju FOR DELETE
    USING ((SELECT ImaPravoRecepcije('brisanje')));

\i recepcija/recepcijagosti.sql
\i recepcija/trgrecepcijagostiupis.sql
DROP TRIGGER IF EXISTS RecepcijaGosti_upis ON RecepcijaGosti;
CREATE TRIGGER RecepcijaGosti_upis INSTEAD OF INSERT OR UPDATE OR DELETE ON RecepcijaGosti
    FOR EACH ROW EXECUTE FUNCTION trgRecepcijaGostiUpis();

-- A check-in by a receptionist with "Izmjena" but not "Dodavanje" adds the guest's row too (the
-- policy above lets either), so both rights get the insert.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('RecepcijaOsobniPodaciGostiju', 'Recepcija', false)
ON CONFLICT DO NOTHING;
