-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaKnjige (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    VrstaKnjigeID uuid,
    ValutaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaKnjige ADD CONSTRAINT osnovnaknjige_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaKnjige ADD CONSTRAINT osnovnaknjige_naziv_key UNIQUE (naziv);
ALTER TABLE OsnovnaKnjige ADD CONSTRAINT osnovnaknjige_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES valute(id);
ALTER TABLE OsnovnaKnjige ADD CONSTRAINT osnovnaknjige_vrstaknjigeid_fkey FOREIGN KEY (vrstaknjigeid) REFERENCES osnovnavrsteknjiga(id);
CREATE TRIGGER osnovnaknjige_revizija BEFORE INSERT OR UPDATE ON public.osnovnaknjige FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
