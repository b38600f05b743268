-- The rates of the exchange-rate register ("Tečajevi") belong to the document currencies of
-- FakturiranjeValute, which its window offers; the early reference to the currency register
-- Valute refused every rate typed there, so a foreign currency could never be given a rate.
DO $$
DECLARE
    c text;
BEGIN
    FOR c IN SELECT con.conname FROM pg_constraint con
             JOIN pg_class t ON t.oid = con.conrelid
             JOIN pg_class r ON r.oid = con.confrelid
             WHERE con.contype = 'f' AND t.relname = 'fakturiranjetecajevi' AND r.relname = 'valute' LOOP
        EXECUTE format('ALTER TABLE FakturiranjeTecajevi DROP CONSTRAINT %I', c);
    END LOOP;
END $$;
