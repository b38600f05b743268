-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaFavorite (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RedniBroj integer,
    RobaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE POSBlagajnaFavorite ADD CONSTRAINT posblagajnafavorite_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaFavorite ADD CONSTRAINT posblagajnafavorite_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id) ON DELETE CASCADE;
