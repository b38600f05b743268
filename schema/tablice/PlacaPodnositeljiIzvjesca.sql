-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPodnositeljiIzvjesca (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Oznaka citext,
    Opis citext
);
ALTER TABLE PlacaPodnositeljiIzvjesca ADD CONSTRAINT placapodnositeljiizvjesca_pkey PRIMARY KEY (id);
