\i knjizenje/otvoritemeljnicuracunazaprijemnilist.sql
REVOKE ALL ON FUNCTION OtvoriTemeljnicuRacunaZaPrijemniList(uuid, uuid) FROM PUBLIC;
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_program') THEN
        GRANT EXECUTE ON FUNCTION OtvoriTemeljnicuRacunaZaPrijemniList(uuid, uuid) TO welmo_program;
    END IF;
END $$;
