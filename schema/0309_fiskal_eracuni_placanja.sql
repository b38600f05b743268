-- The registers of received and issued e-invoices as far as the upload of their payments
-- reads and stamps them, and what it reads of the ledgers' items (open amounts, last change).
-- Tables are created only when missing and columns added only when missing.

DO $$
DECLARE
    r text;
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('ALTER TABLE %sStavke'
                       ' ADD COLUMN IF NOT EXISTS DugovniOtvoren numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS PotrazniOtvoren numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp', p);
    END LOOP;
    FOREACH r IN ARRAY ARRAY['FinancijskoUlazniERacuni', 'FinancijskoIzlazniERacuni'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', r);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,'
                       ' ADD COLUMN IF NOT EXISTS BrojRacuna citext,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS eRacunDravikElectronicId citext,'
                       ' ADD COLUMN IF NOT EXISTS UploadTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS FinancijskoStavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS FinancijskoZaglavljaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS NeprofitnoStavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS NeprofitnoZaglavljaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS ObrtniciStavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS ObrtniciZaglavljaID uuid', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Subjekt ON %1$s (RadnaOrganizacijaID, BrojRacuna)', r);
    END LOOP;
END $$;
ALTER TABLE FinancijskoUlazniERacuni ADD COLUMN IF NOT EXISTS KnjizenjeURA kwbit;
ALTER TABLE FinancijskoIzlazniERacuni ADD COLUMN IF NOT EXISTS KnjizenjeIRA kwbit;
