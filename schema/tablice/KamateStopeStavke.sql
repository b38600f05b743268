-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KamateStopeStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    OdDatuma timestamp without time zone,
    Stopa numeric(19,6),
    TipID uuid,
    MetodaID uuid,
    Napomena citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KamateStopeStavke ADD CONSTRAINT kamatestopestavke_pkey PRIMARY KEY (id);
ALTER TABLE KamateStopeStavke ADD CONSTRAINT kamatestopestavke_metodaid_fkey FOREIGN KEY (metodaid) REFERENCES kamatemetode(id);
ALTER TABLE KamateStopeStavke ADD CONSTRAINT kamatestopestavke_tipid_fkey FOREIGN KEY (tipid) REFERENCES kamatetipovistopa(id);
ALTER TABLE KamateStopeStavke ADD CONSTRAINT kamatestopestavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES kamatestopezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE KamateStopeStavke ADD CONSTRAINT konacni_52b08a5697b6 CHECK ((NOT (ARRAY[stopa] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX kamatestopestavke_zaglavlje ON public.kamatestopestavke USING btree (zaglavljeid, oddatuma);
