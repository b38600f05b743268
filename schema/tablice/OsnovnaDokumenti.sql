-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaDokumenti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    NabavnaDuguje kwbit DEFAULT 0,
    NabavnaPotrazuje kwbit DEFAULT 0,
    IspravakDuguje kwbit DEFAULT 0,
    IspravakPotrazuje kwbit DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaDokumenti ADD CONSTRAINT osnovnadokumenti_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaDokumenti ADD CONSTRAINT osnovnadokumenti_naziv_key UNIQUE (naziv);
CREATE TRIGGER osnovnadokumenti_revizija BEFORE INSERT OR UPDATE ON public.osnovnadokumenti FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
