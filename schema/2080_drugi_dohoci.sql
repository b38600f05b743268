-- Other income (fees for contracts of work, author's fees, supervisory-board fees) calculated as
-- runs of its own in the payroll run tables, marked by the income kind "Drugi dohodak": the run's
-- own settings (the expense percents, the designation of the payment, what is calculated, the
-- wage kind), the named groups of persons a new run is filled from, and the parameter rows of
-- the income kind (its contributions from and on the payment, its tax group at the flat rate of
-- 20 %, its three wage kinds) for a database made before they came with the initial data.

ALTER TABLE PlacaObracunParametri
    ADD COLUMN IF NOT EXISTS PriznatiIzdatak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS DodatniIzdatak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrojcanaOznaka varchar(50),
    ADD COLUMN IF NOT EXISTS ObradaPoreza kwbit, ADD COLUMN IF NOT EXISTS ObradaDoprinosa kwbit,
    ADD COLUMN IF NOT EXISTS NePorezIzOpcina kwbit,
    ADD COLUMN IF NOT EXISTS VrstaZaradeID uuid REFERENCES PlacaVrsteZarada (ID);
ALTER TABLE PlacaZaglavlja ADD COLUMN IF NOT EXISTS NacinIsplateID uuid REFERENCES PlacaNaciniIsplate (ID);

CREATE TABLE IF NOT EXISTS DrugiDohociSkupineDjelatnikaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Naziv citext CHECK (length(Naziv) <= 50));
CREATE TABLE IF NOT EXISTS DrugiDohociSkupineDjelatnikaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid REFERENCES DrugiDohociSkupineDjelatnikaZaglavlja (ID) ON DELETE CASCADE,
    RedniBroj integer,
    DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID));
CREATE INDEX IF NOT EXISTS DrugiDohociSkupineDjelatnikaStavke_Zaglavlje
    ON DrugiDohociSkupineDjelatnikaStavke (ZaglavljeID);
SELECT ledger_dodaj_reviziju(t)
  FROM unnest(ARRAY['DrugiDohociSkupineDjelatnikaZaglavlja', 'DrugiDohociSkupineDjelatnikaStavke']) t;

-- The groups are other income's own (4850 describes ModuliTablice; a new database reaches this
-- script before 4850, so the table is made here as 4850 makes it).
CREATE TABLE IF NOT EXISTS ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT '',
    VazniPodaci boolean NOT NULL DEFAULT false,
    PRIMARY KEY (Tablica, Modul)
);
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('DrugiDohociSkupineDjelatnikaZaglavlja', 'Drugi dohoci', false),
    ('DrugiDohociSkupineDjelatnikaStavke', 'Drugi dohoci', false)
ON CONFLICT DO NOTHING;

-- The parameters of the income kind in a database whose initial data came before them (a new
-- database takes them from the initial data, after this script).
DO $$
DECLARE
    dd uuid := (SELECT ID FROM PlacaVrsteDohotka WHERE Naziv = 'Drugi dohodak' LIMIT 1);
    grupa uuid;
    porez uuid;
    zaglavlje uuid;
    doprinos uuid;
    r record;
BEGIN
    IF dd IS NULL OR EXISTS (SELECT 1 FROM PlacaOsnovniDoprinosi WHERE VrstaDohotkaID = dd) THEN
        RETURN;
    END IF;
    INSERT INTO PlacaGrupaDoprinosa (Naziv, VrstaDohotkaID, OsiguranSamoUPrvomStupuMIO)
    VALUES ('Drugi dohodak - I. i II. stup mirovinskog osiguranja', dd, 0) RETURNING ID INTO grupa;
    INSERT INTO PlacaDoprinosi (Opis, GrupaDoprinosaID, VaziOdDatuma)
    VALUES ('Drugi dohodak - I. i II. stup od 1.1.2024.', grupa, '2024-01-01') RETURNING ID INTO zaglavlje;
    FOR r IN SELECT * FROM (VALUES
        (1, 'Doprinos za mirovinsko osiguranje - I. stup (drugi dohodak)', 'izMIO1_drugi', 1, 7.5::numeric,
         'HR1210010051863000160', '8168'),
        (2, 'Doprinos za mirovinsko osiguranje - II. stup (drugi dohodak)', 'izMIO2_drugi', 1, 2.5::numeric,
         'HR7610010051700036001', '2003'),
        (3, 'Doprinos za zdravstveno osiguranje (drugi dohodak)', 'naZDRAVSTVENO_drugi', 0, 7.5::numeric,
         'HR6510010051550100001', '8478')) v(rb, naziv, sifra, izplace, postotak, racun, poziv) LOOP
        INSERT INTO PlacaOsnovniDoprinosi (Naziv, Sifra, VrstaDohotkaID) VALUES (r.naziv, r.sifra, dd)
        RETURNING ID INTO doprinos;
        INSERT INTO PlacaOsnovniDoprinosiStavke (ZaglavljeID, RedniBroj, VaziOdDatuma, DoprinosIzPlace,
            BrutoPostotak, IznosDoprinosa, NajmanjaOsnovica, NajvecaOsnovica, VirmanPrimateljNaziv1Red,
            VirmanPrimateljMjesto, VirmanBrojRacunaPrimatelja, VirmanPrimateljModelPravneOsobe,
            VirmanPrimateljModelFizickeOsobe, VirmanPrimateljPozivNaBrojPravneOsobe,
            VirmanPrimateljPozivNaBrojFizickeOsobe)
        VALUES (doprinos, 1, '2024-01-01', r.izplace, r.postotak, 0, 0, 0, 'Državni proračun Republike Hrvatske',
            'Zagreb', r.racun, 'HR68', 'HR68', r.poziv, r.poziv);
        INSERT INTO PlacaDoprinosiStavke (ZaglavljeID, RedniBroj, OsnovniDoprinosID) VALUES (zaglavlje, r.rb, doprinos);
    END LOOP;
    INSERT INTO PlacaGrupaPoreza (Naziv, VrstaDohotkaID) VALUES ('Porez na drugi dohodak', dd) RETURNING ID INTO porez;
    INSERT INTO PlacaPorezi (GrupaPorezaID, VrstaDohotkaID, VaziOdDatuma, NeoporezivaOsnovica,
        NeoporezivaOsnovicaOsiguranja, NeoporeziviOsobniOdbitak, PrvaPoreznaStopa, PrvaPoreznaGranica,
        DrugaPoreznaStopa, DrugaPoreznaGranica, TrecaPoreznaStopa, TrecaPoreznaGranica)
    VALUES (porez, dd, '2024-01-01', 0, 0, 0, 20, 0, 0, 0, 0, 0);
    INSERT INTO PlacaVrsteZarada (Naziv, Sifra, VrstaDohotkaID, KoeficijentVrsteZarada, JMZaradaID, ObracunDoprinosa,
        ObracunPoreza, NePorezIzOpcina, PriznatiIzdatakPostotak, DodatniIzdatakPostotak, KolonaZaObrazacIDD,
        BrojcanaOznaka, StjecateljPrimitakaID, Primitak_ObvezaDoprinosaID, NacinIsplateID,
        OznakaMjesecaUOSiguranjuID, NaloziVrstaOsobnogPrimanjaID)
    SELECT v.naziv, v.sifra, dd, 1, (SELECT ID FROM PlacaJMZarada WHERE Naziv = 'Iznos bruto' LIMIT 1), 1, 1, 1,
           v.izdatak, 0, v.kolona, v.oznaka,
           (SELECT ID FROM PlacaStjecateljiPrimitaka WHERE Oznaka = '4002' LIMIT 1),
           (SELECT ID FROM PlacaPrimici_ObvezeDoprinosa WHERE Oznaka = v.primitak LIMIT 1),
           (SELECT ID FROM PlacaNaciniIsplate WHERE Oznaka = '1' LIMIT 1),
           (SELECT ID FROM PlacaOznakeMjesecaUOsiguranju WHERE Oznaka = '0' LIMIT 1),
           (SELECT ID FROM NaloziVrsteOsobnihPrimanja WHERE Oznaka = v.nalog LIMIT 1)
      FROM (VALUES ('Ugovor o djelu', 'DD01', 0, '4', '4030', '4030', 'OTHR'),
                   ('Autorski honorar', 'DD02', 30, '5', '4001', '4001', 'OTHR'),
                   ('Naknada članu nadzornog odbora', 'DD03', 0, '6', '4014', '4014', 'OTHR'))
           v(naziv, sifra, izdatak, kolona, oznaka, primitak, nalog);
END
$$;
