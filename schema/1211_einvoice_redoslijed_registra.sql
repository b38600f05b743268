-- The registers' three orders as their lists sort: partner name and invoice number compared as
-- their lower-case texts (the order of the case-insensitive columns, computed once per row
-- instead of at every comparison). Each index also carries the key and the date it orders by,
-- so the whole key list of a register is read in order from the index alone.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['FinancijskoUlazniERacuni', 'FinancijskoIzlazniERacuni'] LOOP
        EXECUTE format('DROP INDEX IF EXISTS %1$s_Redoslijed', r);
        EXECUTE format('DROP INDEX IF EXISTS %1$s_Isporuka', r);
        EXECUTE format('DROP INDEX IF EXISTS %1$s_Datum', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_PoUvozu ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(InsertTime AS date)) DESC, Datum DESC, (lower(PoslovniPartnerNaziv::text)),'
                       ' (lower(BrojRacuna::text)) DESC) INCLUDE (ID, InsertTime)', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_PoIsporuci ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(DatumIsporuke AS date)) DESC, Datum DESC, (lower(PoslovniPartnerNaziv::text)),'
                       ' (lower(BrojRacuna::text)) DESC) INCLUDE (ID, DatumIsporuke)', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_PoDatumu ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(Datum AS date)) DESC, Datum DESC, (lower(PoslovniPartnerNaziv::text)),'
                       ' (lower(BrojRacuna::text)) DESC) INCLUDE (ID)', r);
    END LOOP;
END $$;
