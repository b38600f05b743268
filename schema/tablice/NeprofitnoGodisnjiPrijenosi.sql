-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoGodisnjiPrijenosi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    Godina integer NOT NULL,
    Vrsta integer NOT NULL,
    ZaglavljeID uuid NOT NULL,
    InsertTime timestamp without time zone NOT NULL DEFAULT LOCALTIMESTAMP,
    InsertUser text NOT NULL DEFAULT SESSION_USER
);
ALTER TABLE NeprofitnoGodisnjiPrijenosi ADD CONSTRAINT neprofitnogodisnjiprijenosi_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoGodisnjiPrijenosi ADD CONSTRAINT neprofitnogodisnjiprijenosi_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE NeprofitnoGodisnjiPrijenosi ADD CONSTRAINT neprofitnogodisnjiprijenosi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES neprofitnozaglavlja(id) ON DELETE CASCADE;
ALTER TABLE NeprofitnoGodisnjiPrijenosi ADD CONSTRAINT neprofitnogodisnjiprijenosi_vrsta_check CHECK ((vrsta = ANY (ARRAY[1, 2])));
CREATE UNIQUE INDEX neprofitnogodisnjiprijenosi_godina ON public.neprofitnogodisnjiprijenosi USING btree (radnaorganizacijaid, godina, vrsta);
CREATE INDEX neprofitnogodisnjiprijenosi_zaglavlje ON public.neprofitnogodisnjiprijenosi USING btree (zaglavljeid);
