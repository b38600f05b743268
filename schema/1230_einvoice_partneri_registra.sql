-- The registers' partner filter lists the different partner names of a register. Its walk
-- over the names steps from one name to the next through this index: the lower-case name
-- compared byte by byte, which is much cheaper than comparing the case-insensitive names at
-- every step; the name as written is carried along, so the walk reads the index alone.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['FinancijskoUlazniERacuni', 'FinancijskoIzlazniERacuni'] LOOP
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_NazivPartnera ON %1$s'
                       ' ((lower(PoslovniPartnerNaziv::text) COLLATE "C")) INCLUDE (PoslovniPartnerNaziv)', r);
    END LOOP;
END $$;
