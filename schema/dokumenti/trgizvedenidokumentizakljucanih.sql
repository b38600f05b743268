-- A link naming a closed document moved on in this transaction, or a line or header of a document
-- made from it, changed or deleted (5330): the move is judged again at once
-- (`welmo_putevi.ProvjeriIzlaskeZakljucanih`), so that the document it stands on is not taken
-- back after the check. A statement of a transaction that moved none asks one index only; a
-- line is asked only when its goods or its header change (a row trigger, so that the updates of
-- the lines' prices and amounts keep no copy of the old rows).
CREATE OR REPLACE FUNCTION trgIzvedeniDokumentiZakljucanih() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT welmo_putevi.IzlasciZakljucanihTransakcije() THEN
        RETURN NULL;
    END IF;
    IF TG_LEVEL = 'ROW' THEN
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih('{}'::uuid[], ARRAY[OLD.ZaglavljeID]);
    ELSIF TG_TABLE_NAME = 'fakturiranjeveze' THEN
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih(ARRAY(SELECT s.NaTemeljuID FROM stara s), '{}'::uuid[]);
    ELSIF TG_TABLE_NAME = 'fakturiranjeracuniotpremnice' THEN
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih(ARRAY(SELECT s.OtpremnicaID FROM stara s), '{}'::uuid[]);
    ELSIF TG_TABLE_NAME = 'proizvodnjazapisniciizdatniceveze' THEN
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih(ARRAY(SELECT s.ZapisnikID FROM stara s), '{}'::uuid[]);
    ELSIF TG_TABLE_NAME = 'fakturiranjestavke' THEN
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih('{}'::uuid[], ARRAY(SELECT DISTINCT s.ZaglavljeID FROM stara s));
    ELSE
        PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih('{}'::uuid[], ARRAY(SELECT s.ID FROM stara s));
    END IF;
    RETURN NULL;
END $$;
