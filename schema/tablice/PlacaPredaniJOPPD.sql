-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPredaniJOPPD (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    OznakaIzvjesca character varying(5) NOT NULL,
    RedniBroj integer NOT NULL,
    VrstaIzvjesca character varying(10) NOT NULL,
    Identifikator character varying(36) NOT NULL,
    BrojRedaka integer NOT NULL,
    ObracuniID text NOT NULL,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER
);
ALTER TABLE PlacaPredaniJOPPD ADD CONSTRAINT placapredanijoppd_pkey PRIMARY KEY (id);
ALTER TABLE PlacaPredaniJOPPD ADD CONSTRAINT placapredanijoppd_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE UNIQUE INDEX placapredanijoppd_redni ON public.placapredanijoppd USING btree (radnaorganizacijaid, oznakaizvjesca, rednibroj);
CREATE TRIGGER placapredanijoppdsamopredajom BEFORE INSERT OR DELETE OR UPDATE ON public.placapredanijoppd FOR EACH STATEMENT EXECUTE FUNCTION placapredanijoppdsamopredajom();
CREATE TRIGGER placapredanjoppd AFTER INSERT ON public.placapredanijoppd REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placapredanjoppd();
