-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoGodisnjiPrijenosi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    Godina integer NOT NULL,
    Vrsta integer NOT NULL,
    ZaglavljeID uuid NOT NULL,
    InsertTime timestamp without time zone NOT NULL DEFAULT LOCALTIMESTAMP,
    InsertUser text NOT NULL DEFAULT SESSION_USER
);
ALTER TABLE FinancijskoGodisnjiPrijenosi ADD CONSTRAINT financijskogodisnjiprijenosi_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoGodisnjiPrijenosi ADD CONSTRAINT financijskogodisnjiprijenosi_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE FinancijskoGodisnjiPrijenosi ADD CONSTRAINT financijskogodisnjiprijenosi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskozaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoGodisnjiPrijenosi ADD CONSTRAINT financijskogodisnjiprijenosi_vrsta_check CHECK ((vrsta = ANY (ARRAY[1, 3])));
CREATE UNIQUE INDEX financijskogodisnjiprijenosi_godina ON public.financijskogodisnjiprijenosi USING btree (radnaorganizacijaid, godina, vrsta);
CREATE INDEX financijskogodisnjiprijenosi_zaglavlje ON public.financijskogodisnjiprijenosi USING btree (zaglavljeid);
