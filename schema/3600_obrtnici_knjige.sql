-- The craftsmen's books over the ledger tables they share with the general and the non-profit
-- ledger (1400-1401, 1440): the book of receipts and expenses (KPI) and the auxiliary records
-- with one row per voucher item, the link of a daily-turnover row to its receipt, the KPI
-- descriptions of the chart, an account's own books, and the user's settings of the books. The
-- module "Knjigovodstvo obrtnika" holds the writes of all of them.

-- What a KPI account records: the receipt or expense column its amount goes into.
CREATE TABLE IF NOT EXISTS ObrtniciKPIOpisi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE
);

ALTER TABLE ObrtniciKontniPlan
    ADD COLUMN IF NOT EXISTS InitOpisKnjizenja citext,
    ADD COLUMN IF NOT EXISTS KPI kwbit,
    ADD COLUMN IF NOT EXISTS OpisKPIID uuid REFERENCES ObrtniciKPIOpisi (ID),
    ADD COLUMN IF NOT EXISTS TipKontaKPIID uuid REFERENCES TipoviKonta (ID),
    ADD COLUMN IF NOT EXISTS InitNulaPDVUKPI kwbit,
    ADD COLUMN IF NOT EXISTS PomocneEvidencije kwbit,
    ADD COLUMN IF NOT EXISTS AopOznakaPPPI citext,
    ADD COLUMN IF NOT EXISTS KontoDugovniObrazacPPPI kwbit,
    ADD COLUMN IF NOT EXISTS KontoPotrazniObrazacPPPI kwbit,
    ADD COLUMN IF NOT EXISTS KontoSaldoObrazacPPPI kwbit;

-- An account's own books: its VAT book (proposed for a book row made from its item), and the KPI
-- and auxiliary book it is limited to. At most one row per account, and only with a book.
CREATE TABLE IF NOT EXISTS ObrtniciKontniPlanVeze (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    KontoID uuid NOT NULL UNIQUE REFERENCES ObrtniciKontniPlan (ID) ON DELETE CASCADE,
    KnjigaID uuid REFERENCES PorezneKnjige (ID),
    KPIID uuid REFERENCES PorezneKnjige (ID),
    PomocneEvidencijeID uuid REFERENCES PorezneKnjige (ID),
    CONSTRAINT ObrtniciKontniPlanVeze_knjiga CHECK (
        KnjigaID IS NOT NULL OR KPIID IS NOT NULL OR PomocneEvidencijeID IS NOT NULL)
);
SELECT ledger_dodaj_reviziju('ObrtniciKontniPlanVeze');

-- The book of receipts and expenses and the auxiliary records: money per column, gone with its
-- item. An item has one row (the entry saves it under the item's lock and changes it when it is
-- there); rows an earlier version wrote twice stay readable, so the books count a payment once.
ALTER TABLE ObrtniciKPI
    ADD COLUMN IF NOT EXISTS PrimitakGotovina numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS PrimitakZiro numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS PrimitakNarav numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS PrimitakPDV numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS IzdatakGotovina numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS IzdatakZiro numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS IzdatakNarav numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS IzdatakPDV numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS IzdatakClanak numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Temeljnica citext;
SELECT ledger_dodaj_reviziju('ObrtniciKPI');
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'obrtnicikpi_stavka_fk') THEN
        ALTER TABLE ObrtniciKPI ADD CONSTRAINT ObrtniciKPI_Stavka_fk
            FOREIGN KEY (StavkaID) REFERENCES ObrtniciStavke (ID) ON DELETE CASCADE;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'obrtnicikpi_knjiga_fk') THEN
        ALTER TABLE ObrtniciKPI ADD CONSTRAINT ObrtniciKPI_Knjiga_fk
            FOREIGN KEY (KnjigaID) REFERENCES PorezneKnjige (ID);
    END IF;
END $$;

-- Not recognised for income tax: the part of an incoming invoice the KPI's deductions take.
ALTER TABLE ObrtniciURA ADD COLUMN IF NOT EXISTS PoreznoNepriznato numeric(19, 4);

-- A daily-turnover row and the receipt written for it.
CREATE TABLE IF NOT EXISTS ObrtniciIRAKPI (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    IRAID uuid NOT NULL REFERENCES ObrtniciIRA (ID) ON DELETE CASCADE,
    KPIID uuid NOT NULL UNIQUE REFERENCES ObrtniciKPI (ID) ON DELETE CASCADE
);

-- The user's settings of the books: the books offered first and carried over, the depreciation
-- account, and the rules of the paid R2 invoices.
ALTER TABLE ObrtniciPostavke
    ADD COLUMN IF NOT EXISTS DefKnjigaURAGotID uuid,
    ADD COLUMN IF NOT EXISTS DefKnjigaDPID uuid,
    ADD COLUMN IF NOT EXISTS KnjigaURADonosID uuid,
    ADD COLUMN IF NOT EXISTS KnjigaIRADonosID uuid,
    ADD COLUMN IF NOT EXISTS KontoAmortizacijeID uuid,
    ADD COLUMN IF NOT EXISTS Predlosci kwbit,
    ADD COLUMN IF NOT EXISTS R2R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2Pretporez13KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2Pretporez5KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2Pretporez13KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2Pretporez5KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2KnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS R2DokumentID uuid,
    ADD COLUMN IF NOT EXISTS AutomatskoKnjizenjeR2Racuna kwbit;

-- The module's tables held by its rights (4850 describes ModuliTablice; a new database reaches
-- this script before 4850, so the table is made here as 4850 makes it).
CREATE TABLE IF NOT EXISTS ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT '',
    VazniPodaci boolean NOT NULL DEFAULT false,
    PRIMARY KEY (Tablica, Modul)
);
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('ObrtniciKPI', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciIRAKPI', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciKPIOpisi', 'Knjigovodstvo obrtnika', true),
    ('ObrtniciKontniPlanVeze', 'Knjigovodstvo obrtnika', true)
ON CONFLICT DO NOTHING;

-- A new user's row starts with the year, its period and the default books.
\i obrtnici/obrtnicipostavke_pocetne.sql

DROP TRIGGER IF EXISTS ObrtniciPostavke_pocetne ON ObrtniciPostavke;
CREATE TRIGGER ObrtniciPostavke_pocetne BEFORE INSERT ON ObrtniciPostavke
    FOR EACH ROW EXECUTE FUNCTION ObrtniciPostavke_pocetne();
