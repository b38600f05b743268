-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPoreziGodisnjeStope (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaGodinu integer,
    PrvaPoreznaStopa numeric(19,6),
    PrvaPoreznaGranica numeric(19,4),
    DrugaPoreznaStopa numeric(19,6),
    DrugaPoreznaGranica numeric(19,4),
    TrecaPoreznaStopa numeric(19,6),
    TrecaPoreznaGranica numeric(19,4),
    CetvrtaPoreznaStopa numeric(19,6),
    CetvrtaPoreznaGranica numeric(19,4),
    PetaPoreznaStopa numeric(19,6),
    PetaPoreznaGranica numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser character varying(50),
    UpdateTime timestamp without time zone,
    UpdateUser character varying(50)
);
ALTER TABLE PlacaPoreziGodisnjeStope ADD CONSTRAINT placaporezigodisnjestope_pkey PRIMARY KEY (id);
ALTER TABLE PlacaPoreziGodisnjeStope ADD CONSTRAINT konacni_a6982e0a85f3 CHECK ((NOT (ARRAY[prvaporeznastopa, prvaporeznagranica, drugaporeznastopa, drugaporeznagranica, trecaporeznastopa, trecaporeznagranica, cetvrtaporeznastopa, cetvrtaporeznagranica, petaporeznastopa, petaporeznagranica] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placaporezigodisnjestope_godina ON public.placaporezigodisnjestope USING btree (zagodinu);
CREATE UNIQUE INDEX placaporezigodisnjestope_jednazagodinu ON public.placaporezigodisnjestope USING btree (zagodinu);
