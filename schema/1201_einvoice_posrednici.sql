-- The e-invoice intermediaries and their status codes, what a sales document keeps of its
-- sending, and the columns of the e-invoice registers that the intermediary clients and the
-- reader of incoming e-invoices use.
-- Tables are created only when missing and columns added only when missing.

CREATE TABLE IF NOT EXISTS PosredniciZaERacune (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PosredniciZaERacune ADD COLUMN IF NOT EXISTS Naziv citext;

ALTER TABLE eStatusi
    ADD COLUMN IF NOT EXISTS eStatusOznakaPosrednika citext,
    ADD COLUMN IF NOT EXISTS ePosrednikID uuid;
CREATE INDEX IF NOT EXISTS eStatusi_Posrednik ON eStatusi (ePosrednikID, eStatusOznakaPosrednika);

ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS PosrednikZaSlanjeERacunaID uuid;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_ElectronicID
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, ElectronicID);

DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['FinancijskoUlazniERacuni', 'FinancijskoIzlazniERacuni'] LOOP
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerNaziv citext,'
                       ' ADD COLUMN IF NOT EXISTS eRacunPosrednikElectronicId citext,'
                       ' ADD COLUMN IF NOT EXISTS PosrednikZaSlanjeERacunaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Likvidirano kwbit,'
                       ' ADD COLUMN IF NOT EXISTS DatumLikvidacije timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Odbijeno kwbit,'
                       ' ADD COLUMN IF NOT EXISTS Napomena citext,'
                       ' ADD COLUMN IF NOT EXISTS MjestoTroska citext,'
                       ' ADD COLUMN IF NOT EXISTS NazivDatoteke citext,'
                       ' ADD COLUMN IF NOT EXISTS eRacunXML text,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_ElectronicId'
                       ' ON %1$s (eRacunPosrednikElectronicId)', r);
    END LOOP;
END $$;
