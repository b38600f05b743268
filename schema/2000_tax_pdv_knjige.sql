-- What the VAT return and the EU statement read of the three ledgers: the chart of accounts
-- with the VAT-return position of each account, the account of a voucher item, the amount
-- columns of the VAT-book rows, the craftsmen's receipts-and-expenses book and the EU mark of
-- a tax book. The ledger scripts own these tables; here they are made only when still missing
-- and columns added only when missing, so this script merges harmlessly with theirs.

ALTER TABLE PorezneKnjige ADD COLUMN IF NOT EXISTS KnjigaEU kwbit;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS PorezniBroj citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS DrzavaID uuid;
ALTER TABLE Drzave ADD COLUMN IF NOT EXISTS OznakaVAT citext;

DO $$
DECLARE
    p text;
    kp text;
    c text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        kp := CASE WHEN p = 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END;
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', kp);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS Konto citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS PDVPozicija_v201401 citext', kp);
        EXECUTE format('ALTER TABLE %sStavke ADD COLUMN IF NOT EXISTS KontoID uuid', p);
        EXECUTE format('ALTER TABLE %sZaglavlja ADD COLUMN IF NOT EXISTS Godina integer', p);
        -- The amounts of an issued-invoice row: section I of the return, bases and VAT.
        FOREACH c IN ARRAY ARRAY['TuzemniPrijenosPorezneObveze', 'IsporukaDobaraUDrugimClanicamaEU',
                                 'IsporukaDobaraUnutarEU', 'ObavljeneUslugeUnutarEU', 'ObavljeneUslugeOsobamaIzvanHR',
                                 'SastavljanjeDobaraUDrugojClaniciEU', 'IsporukeNPSuEU', 'OslobodjenoTuzemstvo',
                                 'OslobodjenoIzvoz', 'OslobodjenoOstalo', 'VrijednostIsporuke0',
                                 'Osnovica5', 'Osnovica10', 'Osnovica13', 'Osnovica22', 'Osnovica23', 'Osnovica25',
                                 'Osnovica5_Usluge', 'Osnovica10_Usluge', 'Osnovica25_Usluge',
                                 'Porez5', 'Porez10', 'Porez13', 'Porez22', 'Porez23', 'Porez25',
                                 'Porez5_Usluge', 'Porez10_Usluge', 'Porez25_Usluge'] LOOP
            EXECUTE format('ALTER TABLE %sIRA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', p, c);
        END LOOP;
        -- The amounts of a received-invoice row: bases, deductible and non-deductible input VAT.
        FOREACH c IN ARRAY ARRAY['Osnovica5', 'Osnovica10', 'Osnovica13', 'Osnovica22', 'Osnovica23', 'Osnovica25',
                                 'Osnovica5_Usluge', 'Osnovica10_Usluge', 'Osnovica25_Usluge',
                                 'Pretporez5MSO', 'Pretporez10MSO', 'Pretporez13MSO', 'Pretporez22MSO',
                                 'Pretporez23MSO', 'Pretporez25MSO', 'Pretporez5MSO_Usluge',
                                 'Pretporez10MSO_Usluge', 'Pretporez25MSO_Usluge',
                                 'Pretporez5NMSO', 'Pretporez10NMSO', 'Pretporez13NMSO', 'Pretporez22NMSO',
                                 'Pretporez23NMSO', 'Pretporez25NMSO'] LOOP
            EXECUTE format('ALTER TABLE %sURA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', p, c);
        END LOOP;
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZaglavlja_RODatum ON %1$sZaglavlja (RadnaOrganizacijaID, Datum)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Zaglavlje ON %1$sStavke (ZaglavljeID)', p);
    END LOOP;
END $$;

-- The craftsmen's receipts-and-expenses book: a row of a voucher item in a tax book.
CREATE TABLE IF NOT EXISTS ObrtniciKPI (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObrtniciKPI
    ADD COLUMN IF NOT EXISTS StavkaID uuid,
    ADD COLUMN IF NOT EXISTS KnjigaID uuid;
CREATE INDEX IF NOT EXISTS ObrtniciKPI_Stavka ON ObrtniciKPI (StavkaID);
