-- A new sales or stock document a cashier's transaction made (recorded by
-- `DrziDokumenteBlagajnika` in `NoviDokumentiBlagajnika`), checked as it commits: it is of a kind
-- the till books for its entity, or a till's run opened its path for it in the same transaction
-- (the booking into the day's document, the storno of a document taken over into a receipt, the
-- automatic charge of goods sold). Any other document a cashier inserts (an invoice of the sales
-- clerks' kinds, a goods-received note) is refused with everything his transaction wrote. A
-- document deleted again before the commit is passed over.
CREATE OR REPLACE FUNCTION welmo_putevi.NoviDokumentBlagajnika() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    z record;
BEGIN
    DELETE FROM welmo_putevi.NoviDokumentiBlagajnika n WHERE n.Transakcija = NEW.Transakcija AND n.Kljuc = NEW.Kljuc;
    SELECT f.RadnaOrganizacijaID, f.DokumentFakturiranjaID INTO z
      FROM public.FakturiranjeZaglavlja f WHERE f.ID = NEW.Kljuc;
    IF NOT FOUND OR welmo_putevi.VrstaBlagajne(z.RadnaOrganizacijaID, z.DokumentFakturiranjaID)
       OR welmo_putevi.PutBlagajneOtvoren(NEW.Kljuc) THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Blagajna izrađuje samo dokumente koje sama knjiži (vrste iz postavki blagajne). '
                    'Ostale dokumente prodaje i skladišta izrađuje korisnik s pravom njihova modula.'
        USING ERRCODE = '42501';
END
$$;
