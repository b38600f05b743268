-- A price-list entry written from a document item belongs to it: deleting the item (or its
-- document, whose items go with it) deletes the entries that name it.
CREATE OR REPLACE FUNCTION ObrisiCijeneObrisanihStavki() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM FakturiranjeProdajniCjenikStavke c USING obrisane o WHERE c.PrimkaID = o.ID;
    RETURN NULL;
END $$;
