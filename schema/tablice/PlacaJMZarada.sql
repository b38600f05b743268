-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaJMZarada (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv character varying(50),
    ObracunUBrutoIznosu kwbit,
    ObracunUNetoIznosu kwbit,
    ObracunIsplataNaRuke kwbit,
    ObracunUDanima kwbit,
    ObracunUSatima kwbit,
    ObracunUProsjeku kwbit,
    ObracunPrijevoza kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaJMZarada ADD CONSTRAINT placajmzarada_pkey PRIMARY KEY (id);
