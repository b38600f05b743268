-- A price-list entry written from a document item belongs to it: deleting the item (or its
-- document, whose items go with it) deletes the entries that name it. It runs as the owner, since
-- the selling price lists are held by the modules' rights and the item is deleted by whoever's
-- work deletes it.
CREATE OR REPLACE FUNCTION ObrisiCijeneObrisanihStavki() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    DELETE FROM public.FakturiranjeProdajniCjenikStavke c USING obrisane o WHERE c.PrimkaID = o.ID;
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION ObrisiCijeneObrisanihStavki() FROM PUBLIC;
