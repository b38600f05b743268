-- The non-profit ledger's own tables beside the ones it shares with the general ledger
-- (1400-1401): the user's settings of the non-profit ledger, the funds, the posting templates,
-- the value-adjustment links and the statement columns of its chart, the record of its closings
-- of classes 3 and 4, and the VAT-book amounts the year transfer carries. Every object is added
-- only when missing. A new settings row starts with the defaults of the year and the shipped chart.
-- The tables only this ledger has are read and written with the rights of the
-- module "Neprofitno knjigovodstvo".

\i neprofitno/imapravoneprofitno.sql

ALTER TABLE NeprofitnoPostavke
    ADD COLUMN IF NOT EXISTS Predlosci kwbit,
    ADD COLUMN IF NOT EXISTS DefDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefDokBankovniIzvodiID uuid,
    ADD COLUMN IF NOT EXISTS DefDokUlazniRacuniID uuid,
    ADD COLUMN IF NOT EXISTS DefDokIzlazniRacuniID uuid,
    ADD COLUMN IF NOT EXISTS DefDokBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS DefDokDnevniPrometiID uuid,
    ADD COLUMN IF NOT EXISTS DefDokTemeljniceID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje3DokumentID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje3RasporedPrihodaKlasa3KontoID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje3ObracunKlasa5KontoID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje4DokumentID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje4RasporedTroskovaKlasa4KontoID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje4ObracunKlasa5KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2KnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2KnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS R2DokumentID uuid,
    ADD COLUMN IF NOT EXISTS AutomatskoKnjizenjeR2Racuna kwbit,
    ADD COLUMN IF NOT EXISTS KontoZiroRacunaID uuid,
    ADD COLUMN IF NOT EXISTS KontoBlagajneID uuid,
    ADD COLUMN IF NOT EXISTS InicijalizacijaStavke kwbit,
    ADD COLUMN IF NOT EXISTS ZatvaranjeOdstupanje numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DefFondID uuid,
    ADD COLUMN IF NOT EXISTS UnosFonda kwbit;

ALTER TABLE NeprofitnoDokumentiKnjizenja ADD COLUMN IF NOT EXISTS KnjigaPrihodaIRashoda kwbit;

-- The statement positions of an account and the way its amount is taken.
ALTER TABLE NeprofitnoKontniPlan
    ADD COLUMN IF NOT EXISTS AopOznakaGodisnja citext,
    ADD COLUMN IF NOT EXISTS AopOznakaTromjesecnaN citext,
    ADD COLUMN IF NOT EXISTS AopOznakaGodisnjaN citext,
    ADD COLUMN IF NOT EXISTS KontoDugovniN kwbit,
    ADD COLUMN IF NOT EXISTS KontoPotrazniN kwbit,
    ADD COLUMN IF NOT EXISTS KontoSaldoN kwbit,
    ADD COLUMN IF NOT EXISTS AopOznakaObrazacPRRASNPF citext,
    ADD COLUMN IF NOT EXISTS KontoDugovniObrazacPRRASNPF kwbit,
    ADD COLUMN IF NOT EXISTS KontoPotrazniObrazacPRRASNPF kwbit,
    ADD COLUMN IF NOT EXISTS KontoSaldoObrazacPRRASNPF kwbit,
    ADD COLUMN IF NOT EXISTS AopOznakaObrazacBILNPF citext,
    ADD COLUMN IF NOT EXISTS KontoDugovniObrazacBILNPF kwbit,
    ADD COLUMN IF NOT EXISTS KontoPotrazniObrazacBILNPF kwbit,
    ADD COLUMN IF NOT EXISTS KontoSaldoObrazacBILNPF kwbit,
    ADD COLUMN IF NOT EXISTS AopOznakaObrazacPrIzNpf citext,
    ADD COLUMN IF NOT EXISTS KontoDugovniObrazacPrIzNpf kwbit,
    ADD COLUMN IF NOT EXISTS KontoPotrazniObrazacPrIzNpf kwbit,
    ADD COLUMN IF NOT EXISTS KontoSaldoObrazacPrIzNpf kwbit,
    ADD COLUMN IF NOT EXISTS KnjigaPrihodaIRashoda kwbit,
    ADD COLUMN IF NOT EXISTS FinancijskoKontoID uuid;

CREATE TABLE IF NOT EXISTS NeprofitnoKontniPlanKontaIspravka (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoKontniPlanKontaIspravka
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES NeprofitnoKontniPlan (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KontoIspravkaID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KontoIspravkaNID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KontoIspravkaObrazacPrRasNpfID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KontoIspravkaObrazacBilNpfID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KontoIspravkaObrazacPrIzNpfID uuid REFERENCES NeprofitnoKontniPlan (ID);
SELECT ledger_dodaj_reviziju('NeprofitnoKontniPlanKontaIspravka');
CREATE UNIQUE INDEX IF NOT EXISTS NeprofitnoKontniPlanKontaIspravka_Konto ON NeprofitnoKontniPlanKontaIspravka (KontoID);

-- Funds (shared by every entity).
CREATE TABLE IF NOT EXISTS NeprofitnoFondovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoFondovi
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
SELECT ledger_dodaj_reviziju('NeprofitnoFondovi');
ALTER TABLE NeprofitnoStavke ADD COLUMN IF NOT EXISTS FondID uuid REFERENCES NeprofitnoFondovi (ID);

-- Posting templates (shared by every entity).
CREATE TABLE IF NOT EXISTS NeprofitnoPredlozakZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoPredlozakZaglavlja
    ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid REFERENCES NeprofitnoDokumentiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StranaID uuid;
SELECT ledger_dodaj_reviziju('NeprofitnoPredlozakZaglavlja');
CREATE TABLE IF NOT EXISTS NeprofitnoPredlozakStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoPredlozakStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES NeprofitnoPredlozakZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 6) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 6) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('NeprofitnoPredlozakStavke');
CREATE INDEX IF NOT EXISTS NeprofitnoPredlozakStavke_Zaglavlje ON NeprofitnoPredlozakStavke (ZaglavljeID, RedniBroj);

-- The record of the closings of classes 3 and 4 and the VAT-book amounts the year transfer
-- carries, as the general ledger keeps its own.
SELECT ledger_dodaj_zakljucak('Neprofitno');

-- The dates and the number of an issued invoice's book row the transfer copies too.
DO $$
DECLARE
    c text;
BEGIN
    FOREACH c IN ARRAY ARRAY['BrojIzlaznogRacuna', 'DatumDokumenta', 'DatumIsporuke', 'DatumValute'] LOOP
        EXECUTE format('ALTER TABLE NeprofitnoIRA ADD COLUMN IF NOT EXISTS %s %s', c,
                       CASE WHEN c LIKE 'Datum%' THEN 'timestamp' ELSE 'citext' END);
    END LOOP;
END $$;

-- The tables only this ledger has: read and written with the module's rights.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['NeprofitnoFondovi', 'NeprofitnoPredlozakZaglavlja', 'NeprofitnoPredlozakStavke',
                             'NeprofitnoZatvaranjaKlasa', 'NeprofitnoKontniPlanKontaIspravka'] LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY neprofitno_citanje ON %s FOR SELECT USING ((SELECT ImaPravoNeprofitno(''pristup'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoNeprofitno(''dodavanje'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoNeprofitno(''izmjena'')))'
                       ' WITH CHECK ((SELECT ImaPravoNeprofitno(''izmjena'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoNeprofitno(''brisanje'')))', t);
    END LOOP;
END $$;

-- A new settings row of the ledger starts with the period of the year, the default documents and
-- books and the closing rules of the shipped chart.
\i neprofitno/neprofitnopostavke_dokument.sql

\i neprofitno/neprofitnopostavke_pocetne.sql

DROP TRIGGER IF EXISTS NeprofitnoPostavke_pocetne ON NeprofitnoPostavke;
CREATE TRIGGER NeprofitnoPostavke_pocetne BEFORE INSERT ON NeprofitnoPostavke
    FOR EACH ROW EXECUTE FUNCTION NeprofitnoPostavke_pocetne();
