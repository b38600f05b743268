-- The employees as travel orders and the office registry name them: the name, the title and the
-- occupation, nothing of the personal, tax or pay data of the record. The view reads the record
-- with its owner's rights, past the record's row policies, and only for a caller who may read the
-- list (ImaPravoPopisaDjelatnika); the barrier keeps a caller's own condition from seeing a row
-- before that check.
CREATE OR REPLACE VIEW KadrovskaDjelatniciPopis WITH (security_barrier = true) AS
SELECT D.ID, D.Ime, D.Prezime, D.Zvanje, D.Zanimanje
  FROM KadrovskaDjelatnici D
 WHERE (SELECT ImaPravoPopisaDjelatnika());
