CREATE OR REPLACE FUNCTION BlagajnaStavke_proknjizene() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    zaglavlje uuid;
    knjiga text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        knjiga := BlagajnaProknjizenaU(zaglavlje);
        IF knjiga IS NOT NULL THEN
            RAISE EXCEPTION 'Dokument se ne može mijenjati jer je proknjižen u % knjigovodstvo.', knjiga
                USING ERRCODE = 'P0001';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
