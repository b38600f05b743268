-- Records a produced VAT return (its file or its printed form) of a ledger's entity and period;
-- a period recorded before stays as it is. The record holds the period's book rows, so only the
-- ledger's bookkeeper records it: a user with the ledger module's "Izmjena" (or the owner), as
-- every module right is held once the program's modules are in the database. The record is the
-- owner's.
CREATE OR REPLACE FUNCTION ZapisiObrazacPDV(knjigovodstvo text, radnaorganizacija uuid, od date, "do" date)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    modul text := CASE knjigovodstvo WHEN 'Financijsko' THEN 'Financijsko knjigovodstvo'
                                     WHEN 'Neprofitno' THEN 'Neprofitno knjigovodstvo'
                                     WHEN 'Obrtnici' THEN 'Knjigovodstvo obrtnika' END;
BEGIN
    IF modul IS NULL THEN
        RAISE EXCEPTION 'Obrazac PDV zapisuje se samo za knjigovodstvo (Financijsko, Neprofitno ili Obrtnici).'
            USING ERRCODE = '22023';
    END IF;
    IF od IS NULL OR "do" IS NULL OR "do" < od THEN
        RAISE EXCEPTION 'Neispravno razdoblje obrasca PDV.' USING ERRCODE = '22023';
    END IF;
    IF radnaorganizacija IS NULL OR NOT EXISTS (SELECT 1 FROM RadneOrganizacije r WHERE r.ID = radnaorganizacija) THEN
        RAISE EXCEPTION 'Obrazac PDV nije zapisan: poslovni subjekt obrasca nije pronađen.' USING ERRCODE = '22023';
    END IF;
    IF EXISTS (SELECT 1 FROM Moduli)
       AND NOT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                           'MEMBER')
       AND NOT EXISTS (SELECT 1 FROM PravaModuli pm
                         JOIN Moduli m ON m.ID = pm.ModulID
                         JOIN sysusers u ON u.uid = pm.UserID
                        WHERE u.login = session_user AND m.Naziv = modul AND pm.Izmjena = 1) THEN
        RAISE EXCEPTION 'Obrazac PDV zapisuje samo korisnik s pravom izmjene modula "%".', modul
            USING ERRCODE = '42501';
    END IF;
    INSERT INTO PDVPredaniObrasci (Knjigovodstvo, RadnaOrganizacijaID, DatumOd, DatumDo)
    VALUES (knjigovodstvo, radnaorganizacija, od, "do")
    ON CONFLICT DO NOTHING;
END
$$;
