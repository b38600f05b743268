CREATE OR REPLACE FUNCTION BlagajnaZaglavlja_proknjizena() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    knjiga text;
BEGIN
    IF TG_OP = 'UPDATE'
       AND (to_jsonb(NEW) - 'napomena' - 'godina' - 'updatetime' - 'updateuser')
           IS NOT DISTINCT FROM (to_jsonb(OLD) - 'napomena' - 'godina' - 'updatetime' - 'updateuser') THEN
        RETURN NEW;
    END IF;
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    knjiga := BlagajnaProknjizenaU(OLD.ID);
    IF knjiga IS NOT NULL THEN
        RAISE EXCEPTION 'Dokument se ne može % jer je proknjižen u % knjigovodstvo.',
            CASE TG_OP WHEN 'DELETE' THEN 'obrisati' ELSE 'mijenjati' END, knjiga USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
