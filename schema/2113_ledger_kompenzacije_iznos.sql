-- The amount a compensation item sets off keeps the sign of the open amount it was taken with
-- and is not larger than it (a credit note's open amount is negative), so that a posting never
-- opens the item again nor closes it past its amount. Rows written before stay as they are
-- (NOT VALID); every new or changed row is held. Added only when missing.

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoKompenzacijeStavkeIzlazi', 'FinancijskoKompenzacijeStavkeUlazi'] LOOP
        EXECUTE format('ALTER TABLE %s DROP CONSTRAINT IF EXISTS %s', t, lower(t || '_kompenzirati_check'));
        IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = lower(t || '_kompenzirati_predznak')) THEN
            EXECUTE format('ALTER TABLE %1$s ADD CONSTRAINT %2$s CHECK (Kompenzirati BETWEEN '
                           'LEAST(0, Otvoreno) AND GREATEST(0, Otvoreno)) NOT VALID', t,
                           lower(t || '_kompenzirati_predznak'));
        END IF;
    END LOOP;
END $$;
