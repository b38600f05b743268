-- A header deleted takes its lines first, while the header is still there to say what they moved.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaBrisanjeStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = OLD.ID;
    RETURN OLD;
END $$;
