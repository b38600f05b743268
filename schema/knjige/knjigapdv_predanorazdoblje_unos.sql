-- The VAT-book rows one statement added (`nova`) into a period whose return was produced, looked
-- at together: as `{P}KnjigaPDV_predanorazdoblje` refuses one row, once for the statement, so that
-- a posting writing the book rows of thousands of invoices asks for the filed periods once. The
-- tables' owner excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_predanorazdoblje_unos() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM PDVPredaniObrasci WHERE Knjigovodstvo = '{P}') OR VlasnikTablice(TG_RELID) THEN
        RETURN NULL;
    END IF;
    IF EXISTS (SELECT 1 FROM nova n JOIN {P}Stavke s ON s.ID = n.StavkaID JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
                 JOIN PDVPredaniObrasci o ON o.Knjigovodstvo = '{P}' AND o.RadnaOrganizacijaID = z.RadnaOrganizacijaID
                                         AND z.Datum >= o.DatumOd AND z.Datum < o.DatumDo + 1) THEN
        RAISE EXCEPTION 'Ne možete dodati zapis knjige % u razdoblje za koje je predan obrazac PDV (ispravak se knjiži stornom u otvorenom razdoblju).',
            upper(right(TG_TABLE_NAME, 3))
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $f$;
$T$);
