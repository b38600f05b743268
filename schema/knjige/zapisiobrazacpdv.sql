-- Records a produced VAT return (its file or its printed form) of a ledger's entity and period;
-- a period recorded before stays as it is. The program's users call it; the record is the owner's.
CREATE OR REPLACE FUNCTION ZapisiObrazacPDV(knjigovodstvo text, radnaorganizacija uuid, od date, "do" date)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF knjigovodstvo IS NULL OR knjigovodstvo NOT IN ('Financijsko', 'Neprofitno', 'Obrtnici') OR od IS NULL
       OR "do" IS NULL OR "do" < od
       OR NOT EXISTS (SELECT 1 FROM RadneOrganizacije r WHERE r.ID = radnaorganizacija) THEN
        RAISE EXCEPTION 'Neispravno razdoblje obrasca PDV.' USING ERRCODE = '22023';
    END IF;
    INSERT INTO PDVPredaniObrasci (Knjigovodstvo, RadnaOrganizacijaID, DatumOd, DatumDo)
    VALUES (knjigovodstvo, radnaorganizacija, od, "do")
    ON CONFLICT DO NOTHING;
END
$$;
