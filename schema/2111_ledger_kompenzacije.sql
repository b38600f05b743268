-- Compensations (set-off statements) of the general ledger: a header per compensation of one
-- partner and the items of its two sides, each an open ledger item with the amount to set off.
-- Deleting a header takes its items with it. Every object is added only when missing.

CREATE TABLE IF NOT EXISTS FinancijskoKompenzacijeZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoKompenzacijeZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Proknjizeno kwbit NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS TemeljnicaID uuid;
SELECT ledger_dodaj_reviziju('FinancijskoKompenzacijeZaglavlja');
CREATE INDEX IF NOT EXISTS FinancijskoKompenzacijeZaglavlja_Broj
    ON FinancijskoKompenzacijeZaglavlja (RadnaOrganizacijaID, Datum, Broj);

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoKompenzacijeStavkeIzlazi', 'FinancijskoKompenzacijeStavkeUlazi'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FinancijskoKompenzacijeZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS RedniBroj integer,'
                       ' ADD COLUMN IF NOT EXISTS StavkaID uuid REFERENCES FinancijskoStavke (ID),'
                       ' ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Otvoreno numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Kompenzirati numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp', t);
        PERFORM ledger_dodaj_reviziju(t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Zaglavlje ON %1$s (ZaglavljeID, RedniBroj)', t);
        -- The amount to set off never exceeds the open amount it was taken with.
        IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = lower(t || '_kompenzirati_check')) THEN
            EXECUTE format('ALTER TABLE %1$s ADD CONSTRAINT %2$s CHECK (Kompenzirati <= Otvoreno)', t,
                           lower(t || '_kompenzirati_check'));
        END IF;
    END LOOP;
END $$;
