-- A VAT-book row that the books' numbering has given its number keeps it, its item and its book,
-- and is not deleted (a wrong entry is taken back by the voucher's storno, whose rows the next
-- numbering numbers); its amounts stay open to the book's dialog, which opens a numbered entry for
-- change. The tables' owner excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_numerirana() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    knjiga text := upper(right(TG_TABLE_NAME, 3));
    broj text := 'rbrknjige' || right(TG_TABLE_NAME, 3);
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Ne možete brisati zapis koji ima generiran Redni broj knjige %.', knjiga
            USING ERRCODE = 'P0001';
    END IF;
    IF (to_jsonb(NEW) -> broj) IS DISTINCT FROM (to_jsonb(OLD) -> broj) OR NEW.ID IS DISTINCT FROM OLD.ID
       OR NEW.StavkaID IS DISTINCT FROM OLD.StavkaID OR NEW.KnjigaID IS DISTINCT FROM OLD.KnjigaID THEN
        RAISE EXCEPTION 'Ne možete mijenjati zapis koji ima generiran Redni broj knjige %.', knjiga
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $f$;
$T$);
