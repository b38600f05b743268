-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkeAPI (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    ApiRootURL citext,
    WebApiKey citext,
    VektorPotpisa citext,
    ApiKorisnickoIme citext,
    ApiLozinka citext,
    TrajniKolacici kwbit,
    JsonPorukeIOdgovori kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE PostavkeAPI ADD CONSTRAINT postavkeapi_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX postavkeapi_naziv ON public.postavkeapi USING btree (naziv);
