-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDoprinosi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Opis character varying(100),
    GrupaDoprinosaID uuid,
    VaziOdDatuma timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaDoprinosi ADD CONSTRAINT placadoprinosi_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDoprinosi ADD CONSTRAINT placadoprinosi_grupadoprinosaid_fkey FOREIGN KEY (grupadoprinosaid) REFERENCES placagrupadoprinosa(id) ON DELETE CASCADE;
CREATE INDEX placadoprinosi_datum ON public.placadoprinosi USING btree (grupadoprinosaid, vazioddatuma);
