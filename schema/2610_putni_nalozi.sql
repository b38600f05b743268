-- Travel orders: the header of an order with its four kinds of lines (advances, routes, per
-- diems, other costs), the registries the orders point to (vehicles, routes, places of issue, the
-- price per kilometre and the per-diem price list) and the module's settings, one history for the
-- whole database. The database fills the audit columns; amounts are decimals, the derived ones
-- written to the cent by the program.
--
-- An order's number is unique within its business entity and the calendar year of its date
-- (GodinaNaloga): the form numbers a new order under the counter's lock, and the unique key stands
-- behind it. The key is deferrable, so that a year is renumbered in one transaction.

CREATE TABLE IF NOT EXISTS PutniNaloziMjestaIzdavanja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50));

CREATE TABLE IF NOT EXISTS PutniNaloziVozila (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Naziv citext CHECK (length(Naziv) <= 50),
    OsobnoVozilo kwbit DEFAULT 0);

CREATE TABLE IF NOT EXISTS PutniNaloziRelacije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    OdMjesta citext CHECK (length(OdMjesta) <= 50),
    DoMjesta citext CHECK (length(DoMjesta) <= 50),
    BrojKm numeric(19, 4),
    Opis citext CHECK (length(Opis) <= 250));

CREATE TABLE IF NOT EXISTS PutniNaloziCjenikKm (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    OdDatuma timestamp,
    CijenaPoKm numeric(19, 4));

CREATE TABLE IF NOT EXISTS PutniNaloziCjenikDnevnica (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50),
    Oznaka citext CHECK (length(Oznaka) <= 10),
    ValutaID uuid REFERENCES FakturiranjeValute (ID),
    OdDatuma timestamp,
    IznosDnevnice numeric(19, 4));

CREATE TABLE IF NOT EXISTS PutniNaloziPostavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ValutaID uuid REFERENCES FakturiranjeValute (ID),
    MjestoIzdavanjaID uuid REFERENCES PutniNaloziMjestaIzdavanja (ID),
    NalogIzdaoDjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    VoziloID uuid REFERENCES PutniNaloziVozila (ID),
    OznakaDnevnicaID uuid REFERENCES PutniNaloziCjenikDnevnica (ID),
    KnjizenjeOdDatuma timestamp,
    KnjizenjeDoDatuma timestamp,
    KnjizenjeGodina integer);

CREATE TABLE IF NOT EXISTS PutniNaloziZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    StatusKnjizenjaID uuid REFERENCES StatusiKnjizenja (ID),
    RezerviraoKorisnik citext CHECK (length(RezerviraoKorisnik) <= 50),
    DatumNaloga timestamp NOT NULL,
    GodinaNaloga integer GENERATED ALWAYS AS (EXTRACT(YEAR FROM DatumNaloga)::integer) STORED,
    BrojNaloga integer NOT NULL,
    MjestoIzdavanjaID uuid REFERENCES PutniNaloziMjestaIzdavanja (ID),
    NalogIzdaoDjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    Zvanje citext CHECK (length(Zvanje) <= 50),
    RadnoMjesto citext CHECK (length(RadnoMjesto) <= 50),
    DatumIzvrsenja timestamp,
    PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    MjestoIzvrsenja citext CHECK (length(MjestoIzvrsenja) <= 50),
    Zadatak citext CHECK (length(Zadatak) <= 50),
    Upute citext,
    VoziloID uuid REFERENCES PutniNaloziVozila (ID),
    PredvidenoVrijeme citext CHECK (length(PredvidenoVrijeme) <= 50),
    OpisIzvrsenja citext,
    CONSTRAINT PutniNaloziZaglavlja_Broj UNIQUE (RadnaOrganizacijaID, GodinaNaloga, BrojNaloga)
        DEFERRABLE INITIALLY IMMEDIATE);

-- The lines go with their order only through the form's own refusals: an order with lines is not
-- deleted (the foreign keys say so too).
CREATE TABLE IF NOT EXISTS PutniNaloziStavkePredujmovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES PutniNaloziZaglavlja (ID),
    IznosPredujma numeric(19, 4) DEFAULT 0,
    IznosPredujmaValutaID uuid REFERENCES FakturiranjeValute (ID),
    IsplaceniPredujam numeric(19, 4) DEFAULT 0,
    IsplaceniPredujamValutaID uuid REFERENCES FakturiranjeValute (ID),
    VraceniPredujam numeric(19, 4) DEFAULT 0,
    VraceniPredujamValutaID uuid REFERENCES FakturiranjeValute (ID));

CREATE TABLE IF NOT EXISTS PutniNaloziStavkeRelacije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES PutniNaloziZaglavlja (ID),
    RelacijaID uuid REFERENCES PutniNaloziRelacije (ID),
    PovratakNazad kwbit DEFAULT 0,
    BrojKm numeric(19, 4),
    CijenaPoKm numeric(19, 4),
    ValutaID uuid REFERENCES FakturiranjeValute (ID),
    Ukupno numeric(19, 4) DEFAULT 0,
    PocetnoStanjeBrojila integer,
    ZavrsnoStanjeBrojila integer,
    DatumIVrijemeOdlaska timestamp,
    DatumIVrijemePovratka timestamp);

CREATE TABLE IF NOT EXISTS PutniNaloziStavkeDnevnice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES PutniNaloziZaglavlja (ID),
    DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    DatumIVrijemeOdlaska timestamp,
    DatumIVrijemePovratka timestamp,
    OznakaDnevnica citext CHECK (length(OznakaDnevnica) <= 50),
    BrojSati integer,
    BrojDnevnica numeric(19, 4),
    IznosDnevnice numeric(19, 4),
    ValutaID uuid REFERENCES FakturiranjeValute (ID),
    UkupanIznos numeric(19, 4) DEFAULT 0,
    TecajID uuid REFERENCES FakturiranjeTecajevi (ID));

CREATE TABLE IF NOT EXISTS PutniNaloziStavkeTroskovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES PutniNaloziZaglavlja (ID),
    Opis citext NOT NULL CHECK (length(Opis) <= 50),
    Iznos numeric(19, 4) DEFAULT 0,
    ValutaID uuid REFERENCES FakturiranjeValute (ID));

CREATE INDEX IF NOT EXISTS PutniNaloziStavkePredujmovi_Zaglavlje ON PutniNaloziStavkePredujmovi (ZaglavljeID);
CREATE INDEX IF NOT EXISTS PutniNaloziStavkeRelacije_Zaglavlje ON PutniNaloziStavkeRelacije (ZaglavljeID);
CREATE INDEX IF NOT EXISTS PutniNaloziStavkeDnevnice_Zaglavlje ON PutniNaloziStavkeDnevnice (ZaglavljeID);
CREATE INDEX IF NOT EXISTS PutniNaloziStavkeTroskovi_Zaglavlje ON PutniNaloziStavkeTroskovi (ZaglavljeID);

SELECT kadrovska_dodaj_reviziju(t, t = 'PutniNaloziPostavke')
  FROM unnest(ARRAY['PutniNaloziMjestaIzdavanja', 'PutniNaloziVozila', 'PutniNaloziRelacije', 'PutniNaloziCjenikKm',
                    'PutniNaloziCjenikDnevnica', 'PutniNaloziPostavke', 'PutniNaloziZaglavlja',
                    'PutniNaloziStavkePredujmovi', 'PutniNaloziStavkeRelacije', 'PutniNaloziStavkeDnevnice',
                    'PutniNaloziStavkeTroskovi']) t;
