-- A VAT-book row that the books' numbering has given its number is neither changed nor deleted
-- (a wrong entry is taken back by the voucher's storno, whose rows the next numbering numbers);
-- the tables' owner excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_numerirana() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    knjiga text := upper(right(TG_TABLE_NAME, 3));
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Ne možete brisati zapis koji ima generiran Redni broj knjige %.', knjiga
            USING ERRCODE = 'P0001';
    END IF;
    IF (to_jsonb(NEW) - 'updatetime' - 'updateuser' - 'updateserver')
       IS DISTINCT FROM (to_jsonb(OLD) - 'updatetime' - 'updateuser' - 'updateserver') THEN
        RAISE EXCEPTION 'Ne možete mijenjati zapis koji ima generiran Redni broj knjige %.', knjiga
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $f$;
$T$);
