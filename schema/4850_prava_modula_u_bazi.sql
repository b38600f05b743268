-- The program's module rights held by the database: a program user writes a module's tables
-- only while he holds that module's "Dodavanje" (INSERT), "Izmjena" (UPDATE) or "Brisanje"
-- (DELETE) in PravaModuli; reading stays with welmo_program. Each right is a group role of this
-- database (UlogaPrava), which the rights routines keep in step with PravaModuli and Prava
-- (UskladiUlogeKorisnika); ModuliTablice says which module each table belongs to, and
-- UrediPravaModula grants from it. Data that only administration changes (entities, the chart of
-- accounts, document kinds, settings) is listed with VazniPodaci: the general right
-- "VazniMaticniIFiskalniPodaci" writes it as well, and a table listed with no module only with
-- that right.
--
-- A module registers its tables with rows of this table in a numbered script of its own
-- (INSERT ... ON CONFLICT DO NOTHING), and in ModuliTabliceStupci the columns of them that every
-- program user's work writes; UrediPravaKorisnika, which the owner runs after every
-- run of the scripts, then takes the writes away from welmo_program and grants them to the
-- module's roles.
CREATE TABLE IF NOT EXISTS ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT '',
    VazniPodaci boolean NOT NULL DEFAULT false,
    PRIMARY KEY (Tablica, Modul)
);
COMMENT ON TABLE ModuliTablice IS
    'The module each program table belongs to (Modul as Moduli.Naziv, empty: administration only).';

-- Columns of such tables that every program user still writes: the counters and marks the till
-- and the fiscal routines keep on a business unit and an article while they work.
CREATE TABLE IF NOT EXISTS ModuliTabliceStupci (
    Tablica citext NOT NULL,
    Stupac citext NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);

\i korisnici/ulogaprava.sql
\i korisnici/uskladiulogekorisnika.sql
\i korisnici/uredipravamodula.sql

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    -- Entities and their units: administration, and the sales clerks who keep the units.
    ('RadneOrganizacije', '', true),
    ('FakturiranjePoslovneJedinice', 'Prodaja', true),
    -- Goods and their prices: sales, stock, purchasing and production keep them (a goods-received
    -- note's own selling-price list goes with the note, so the selling price lists stay open).
    ('FakturiranjeRoba', 'Prodaja', false),
    ('FakturiranjeRoba', 'Skladišno poslovanje', false),
    ('FakturiranjeRoba', 'Nabava', false),
    ('FakturiranjeRoba', 'Proizvodnja', false),
    ('FakturiranjeUgovorniCjenikZaglavlja', 'Prodaja', false),
    ('FakturiranjeUgovorniCjenikStavke', 'Prodaja', false),
    -- Document kinds and the sales settings.
    ('FakturiranjeDokumenti', 'Prodaja', true),
    ('FakturiranjePostavke', 'Prodaja', true),
    -- The three ledgers: the chart of accounts, the document kinds, the vouchers and their items.
    ('KontniPlan', 'Financijsko knjigovodstvo', true),
    ('FinancijskoDokumentiKnjizenja', 'Financijsko knjigovodstvo', true),
    ('FinancijskoZaglavlja', 'Financijsko knjigovodstvo', false),
    ('FinancijskoStavke', 'Financijsko knjigovodstvo', false),
    ('NeprofitnoKontniPlan', 'Neprofitno knjigovodstvo', true),
    ('NeprofitnoDokumentiKnjizenja', 'Neprofitno knjigovodstvo', true),
    ('NeprofitnoZaglavlja', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoStavke', 'Neprofitno knjigovodstvo', false),
    ('ObrtniciKontniPlan', 'Knjigovodstvo obrtnika', true),
    ('ObrtniciDokumentiKnjizenja', 'Knjigovodstvo obrtnika', true),
    ('ObrtniciZaglavlja', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciStavke', 'Knjigovodstvo obrtnika', false)
ON CONFLICT DO NOTHING;

INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES
    -- The till's order numbers, the last send of the fiscal reminder, the KeksPay mark and the
    -- registration of the working hours.
    ('FakturiranjePoslovneJedinice', 'BrojNarudzbe'),
    ('FakturiranjePoslovneJedinice', 'FisDatumVrijemeSlanja'),
    ('FakturiranjePoslovneJedinice', 'KeksPayAktivan'),
    ('FakturiranjePoslovneJedinice', 'FisDatumVrijemePrijaveNovogRadnogVremena'),
    ('FakturiranjePoslovneJedinice', 'FisDatumPocetkaPrimjene'),
    ('FakturiranjePoslovneJedinice', 'FisRadnoVrijeme'),
    -- The till's button colour of an article.
    ('FakturiranjeRoba', 'BojaPozadineArtikla')
ON CONFLICT DO NOTHING;
